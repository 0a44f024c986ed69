#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

// The gem shop: free gems for rewarded ads, a few claims each calendar day.
class ShopGem : public engine::Behaviour {
public:
    static inline const std::string COUNT_REWARD = "count_reward_in_a_day";
    static inline const std::string LAST_DATE = "lastDate";
    static constexpr int ClaimsPerDay = 3;
    static constexpr int GemsPerClaim = 20;

    engine::Handle<engine::Image> btnReward;
    engine::Sprite blue, grey;  // claims left / none left
    engine::Handle<engine::Text> textRemaining;
    double enableTimeInSeconds = 0.0;

    // A new day refills the claims; an ad starts loading while the player looks.
    void OnEnable() override;
    // Reports how long the shop was open.
    void OnDisable() override;

    void OnClickReward();
    // The daily reset: a later calendar date than the stored one gives the day's claims again.
    static void CheckNewDay();

private:
    void show_claims_left();
};
