#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/GameRandom.h"

// The list steps of a side's rosters of living creatures.
namespace roster {

// A uniformly random entry, or none when the roster is empty. Targets are chosen this way.
template <class T>
T* random_entry(const std::vector<engine::Handle<T>>& list) {
    if (list.empty()) return nullptr;
    return list[GameRandom::Index(list.size())].get();
}

template <class T>
void remove_first(std::vector<engine::Handle<T>>& list, T* entry) {
    if (!entry) return;  // an empty handle must not match an entry whose creature is gone
    auto it = std::find(list.begin(), list.end(), entry);
    if (it != list.end()) list.erase(it);
}

template <class T>
void replace_first(std::vector<engine::Handle<T>>& list, T* from, T* to) {
    if (!from) return;
    auto it = std::find(list.begin(), list.end(), from);
    if (it != list.end()) *it = to;
}

}  // namespace roster
