#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"
#include "game/board/Cadre.h"

// Where the modes' boards differ. The main board stores itself, counts the first move
// for the tutorial and reveals new levels; the challenge board does none of that.
struct DragMergeRules {
    bool needs_hud = false;           // input waits for the mode's HUD; without this it plays on without one
    bool counts_first_move = false;   // the first drop sets HasMoved and ends the move tutorial
    bool reveals_new_levels = false;  // a merge to a level never held runs the close-up
    std::function<void()> record_merge;  // what a merge counts (tutorial, level ledger, daily task)
    std::function<void()> save;          // writes the board after a move or merge; empty: nothing is stored
    // The bin beside the board: whether a pointer (canvas pixels) lies over it, and what
    // dropping a creature there does. Empty: the mode has no bin.
    std::function<bool(glm::vec2)> over_bin;
    std::function<void(Cadre&)> drop_in_bin;
};

// The board's hand: turns the finger into picks, drags, moves and merges between
// battles, places new creatures, and shows or hides the board for the close-up. It
// works on its owner's fields (the owner keeps the game's names for them) and
// follows the owner's rules.
class DragMerge {
public:
    // The owner's fields the hand works on.
    struct Fields {
        std::vector<engine::Handle<Cadre>>& cells;  // slot order
        std::vector<engine::Handle<Cadre>>& empty;  // the order new creatures fill them in
        engine::Handle<engine::Camera>& cam;
        std::uint32_t& cell_layer;  // layer masks
        std::uint32_t& ground_layer;
        bool& run;       // the run flag: no input while it is clear
        bool& can_move;  // a drag is under way
        std::string& type_move;  // "monster" or "warrior"
        engine::Handle<Cadre>& clicked;   // where the drag began
        engine::Handle<Cadre>& current;   // the drop target
        engine::Handle<Cadre>& previous;  // the drop target of the frame before
        engine::Handle<engine::GameObject>& character;  // the holder being dragged
    };

    DragMerge(engine::Behaviour& owner, Fields fields, DragMergeRules rules);

    // One frame of input.
    void update();

    // A new creature in the first empty cell; index is level - 1. Nothing saves here.
    template <class Family>
    void place(int index, int level);
    // A cell as the board starts: holding a creature of this family and level, or empty.
    template <class Family>
    void restore(Cadre& cell, int level);
    void restore_empty(Cadre& cell);

    // Takes the creature off the cell for good (the bin): off the roster, the cell empty, the board saved.
    void remove(Cadre& cell);

    void get_to_list_empty_cadres(Cadre* cdr);
    void delete_from_list_cadres(Cadre* cdr);

    void SetActiveAllPlayers(bool isActive);
    void SetActiveAllEnemies(bool isActive);
    void SetActiveAllPlayersAndEnemies(bool isActive);
    void SetActivePlayerCadre(Cadre* cadre, bool isActive);

    const DragMergeRules& rules() const { return rules_; }

private:
    bool takes_input() const;
    std::optional<engine::RaycastHit> cast(std::uint32_t layer_mask) const;
    void pick();
    void choose_target();
    void follow();
    void drop();
    void drop_on_bin(Cadre& from);
    void cancel_drag();
    void forget_drag();  // no drag under way any more
    // A cell that got a new creature while it was the drop target stops being one.
    void release_taken_target(Cadre& cell);
    template <class Family>
    bool takes_merge(const Cadre& target, const Cadre& from) const;
    template <class Family>
    void drop_on(Cadre& from, Cadre& to);
    template <class Family>
    void move(Cadre& from, Cadre& to);
    template <class Family>
    void merge(Cadre& from, Cadre& to);
    void save() const;

    engine::Behaviour& owner_;
    Fields f_;
    DragMergeRules rules_;
};
