#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/world/Camera.h"
#include "game/board/Cadre.h"
#include "game/board/CreatureTypes.h"
#include "game/board/DragMerge.h"
#include "game/board/LevelTemplate.h"
#include "game/core/RunGate.h"

// The challenge scene's board: a fixed starting team instead of the saved board, the
// challenge's own enemy line-up, and the board's drag and merge with the challenge's
// rules: input only beside the challenge HUD, every merge counted for the daily task,
// no close-up, and nothing of it ever stored. It backs the run gate in challenge mode.
class ChallengeModeController : public engine::Behaviour, public RunGate {
public:
    static inline engine::Handle<ChallengeModeController> Instance;
    // The main-mode level numbers at which a challenge opens, in the order of their line-ups.
    static constexpr std::array<int, 6> ChallengeModeLevels = {6, 13, 20, 30, 44, 55};
    // The starting team, one entry per cell: 0 empty, 1..18 a warrior of that level,
    // 19..38 a monster of level entry - 18; anything above is left alone.
    static constexpr std::array<int, 15> characterMap = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};

    // The position of a level number in ChallengeModeLevels, or -1.
    static int ChallengeIndexOf(int level);

    engine::Handle<engine::Camera> cam;
    std::uint32_t cardeLayerMask = 0;
    std::uint32_t groundLayerMask = 0;
    std::vector<LevelTemplate> levelList;  // the six line-ups, in table order
    std::vector<engine::Handle<Cadre>> ListCarde;
    std::vector<engine::Handle<Cadre>> listEmptyCarde;  // the order purchases fill them in
    bool CanRunGame = true;
    bool canMove = false;
    std::string typeMove;  // "monster" or "warrior"
    engine::Handle<Cadre> clicked_object;
    engine::Handle<Cadre> current_object;
    engine::Handle<Cadre> previous_object;
    engine::Handle<engine::GameObject> characterTransform;  // the holder being dragged

    void Awake() override;
    void Start() override;
    void Update() override { drag_merge_.update(); }
    void OnDestroy() override;

    bool IsGameRunning() const override { return CanRunGame; }
    void SetGameRunning(bool running) override { CanRunGame = running; }
    bool HasEmptyCarde() const { return !listEmptyCarde.empty(); }

    // A new creature in the first empty cell; index is the model (level - 1).
    void AddMonsterToScene(int index, monster_type_enum level);
    void AddWarriorToScene(int index, warrior_type_enum level);
    void get_to_list_empty_cadres(Cadre* cdr) { drag_merge_.get_to_list_empty_cadres(cdr); }
    void DeleteCardeFromListCarde(Cadre* cdr) { drag_merge_.delete_from_list_cadres(cdr); }

private:
    void build_starting_team();
    // Back to the main scene when this is no open challenge.
    bool leave_unless_open(int level);
    static DragMergeRules challenge_rules();
    DragMerge drag_merge_{*this,
                          {ListCarde, listEmptyCarde, cam, cardeLayerMask, groundLayerMask, CanRunGame, canMove, typeMove,
                           clicked_object, current_object, previous_object, characterTransform},
                          challenge_rules()};
};
