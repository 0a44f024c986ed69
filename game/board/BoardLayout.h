#pragma once
#include <cstdint>

#include <glm/glm.hpp>

// Where things stand in the main scene. X runs right, Y up, Z away from the player:
// the board's three rows of five cells lie in front of the camera, the enemy zone
// beyond them. Slot 0 is the front left cell (the row facing the enemy), slot 14
// the right end of the row nearest the player, so slot 12 is that row's middle.
struct BoardLayout {
    static constexpr int Columns = 5;
    static constexpr int Rows = 3;
    static constexpr int Slots = Columns * Rows;
    static constexpr float CellSpacing = 1.3f;
    static constexpr float EnemyFrontZ = 6.2f;  // the enemy row facing the board
    static constexpr int CadreLayer = 8;
    static constexpr int GroundLayer = 9;
    static constexpr float DragHeight = 0.5f;    // a dragged holder floats this high over the ground

    static glm::vec3 slot_position(int slot) {
        const int row = slot / Columns, col = slot % Columns;
        return {(col - 2) * CellSpacing, 0.0f, (Rows - 1 - row) * CellSpacing};
    }
    // Row 0 faces the board; column 0 is on the player's left.
    static glm::vec3 enemy_position(int row, int col) {
        return {(col - 2) * CellSpacing, 0.0f, EnemyFrontZ + row * CellSpacing};
    }
    static std::uint32_t mask(int layer) { return 1u << layer; }
};
