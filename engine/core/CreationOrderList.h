#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

// Pointers to components kept in the order the components were created. Taking one out
// leaves a hole, so a pass over the list may go on while entries come and go;
// compact() closes the holes once they are a quarter of the list and no pass is running,
// so a coin text leaving does not make the frame rewrite a list of thousands.
template <class T>
class CreationOrderList {
public:
    static constexpr std::uint64_t everything = std::numeric_limits<std::uint64_t>::max();

    // Puts the item at its place in creation order; an item already there stays once.
    void insert(T& item) {
        const std::uint64_t order = item.creation_order();
        if (entries_.empty() || entries_.back().order < order) {
            entries_.push_back({order, &item});  // the usual case: the newest comes last
            return;
        }
        const auto it = find(order);
        if (it != entries_.end() && it->order == order) {
            if (!it->item) --holes_;
            it->item = &item;
            return;
        }
        entries_.insert(it, Entry{order, &item});
        ++layout_;  // entries behind it moved: a running pass finds its place again
    }

    void erase(const T& item) {
        const auto it = find(item.creation_order());
        if (it == entries_.end() || it->item != &item) return;
        it->item = nullptr;
        ++holes_;
    }

    // Visits the items present, in creation order, created before `created_before`.
    // An item that comes in during the pass is visited if its place is still ahead.
    template <class Visit>
    void for_each(std::uint64_t created_before, Visit visit) {
        ++passes_;
        std::size_t i = 0;
        std::uint64_t layout = layout_;
        while (i < entries_.size() && entries_[i].order < created_before) {
            const Entry entry = entries_[i];
            if (entry.item) visit(*entry.item);
            if (layout != layout_) {
                layout = layout_;
                i = static_cast<std::size_t>(std::upper_bound(entries_.begin(), entries_.end(), entry.order, before) -
                                             entries_.begin());
            } else {
                ++i;
            }
        }
        --passes_;
    }

    // The first item accepted by the test, in creation order, or nullptr.
    template <class Test>
    T* find_first(Test test) const {
        for (const Entry& entry : entries_)
            if (entry.item && test(*entry.item)) return entry.item;
        return nullptr;
    }

    void compact() {
        if (holes_ == 0 || holes_ * 4 < entries_.size() || passes_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.item == nullptr; });
        holes_ = 0;
        ++layout_;
    }

    std::size_t size() const { return entries_.size() - holes_; }
    bool has_holes() const { return holes_ > 0; }

private:
    struct Entry {
        std::uint64_t order;
        T* item;
    };
    static bool before(std::uint64_t order, const Entry& e) { return order < e.order; }

    typename std::vector<Entry>::iterator find(std::uint64_t order) {
        return std::lower_bound(entries_.begin(), entries_.end(), order,
                                [](const Entry& e, std::uint64_t o) { return e.order < o; });
    }

    std::vector<Entry> entries_;
    std::size_t holes_ = 0;
    std::uint64_t layout_ = 0;
    int passes_ = 0;
};

}  // namespace engine
