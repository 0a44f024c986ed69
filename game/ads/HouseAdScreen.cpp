/*
 * Puts one ad at a time over the game and reports its course to the caller's session callbacks.
 * The presenter looks up the live screen for each ad and hands it to Present, which fills the
 * widgets, may stop the game clock, calls shown and starts the play routine. That routine counts
 * down in real time, reports the reward and, for some viewers, closes the screen by itself. The
 * button and the routine both end in Close, which undoes what Present set up.
 */
#include "game/ads/HouseAdScreen.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/core/InstanceSlot.h"

void HouseAdScreen::Awake() {
    // A copy that fails the claim stops here, before it can hide a panel or listen to a button.
    if (!instance_slot::claim_long_lived(instance, *this)) return;
    if (panel) panel->set_active(false);
    if (closeButton) closeButton->on_click.add_listener([this] { Close(); });
}

void HouseAdScreen::OnDestroy() {
    instance_slot::release(instance, *this);
}

services::FullScreenPresenter HouseAdScreen::Presenter() {
    return [](const services::FullScreenAd& ad, services::FullScreenSession session) {
        HouseAdScreen* screen = instance.get();
        return screen && screen->Present(ad, std::move(session));
    };
}

bool HouseAdScreen::Present(const services::FullScreenAd& ad, services::FullScreenSession session) {
    // Refused before any widget or callback is touched, so an ad already showing keeps its
    // session.
    if (showing_ || !panel) return false;
    const services::AdCreative& creative = ad.creative;
    if (headline) headline->text = creative.headline;
    if (advertiser) advertiser->text = creative.advertiser;
    if (callToAction) callToAction->text = creative.call_to_action;
    if (icon) {
        icon->icon = creative.icon.icon;
        icon->color = creative.icon.color;
    }
    // The big picture is the creative's first image, or its icon on a plain card.
    const services::AdImage& art = creative.images.empty() ? creative.icon : creative.images.front();
    if (picture) picture->color = creative.images.empty() ? glm::vec4(0.2f, 0.24f, 0.36f, 1.0f) : art.color;
    if (pictureIcon) {
        pictureIcon->icon = art.icon.empty() ? creative.icon.icon : art.icon;
        pictureIcon->color = creative.icon.color;
    }
    showing_ = true;
    session_ = std::move(session);
    panel->set_active(true);
    if (ad.pause_app) {
        auto& time = engine::time();
        // Saved only when this ad stops the clock; Close restores the scale just when a value is
        // held.
        paused_time_scale_ = time.time_scale;
        time.time_scale = 0.0f;
    }
    show_remaining(ad.countdown_seconds, ad.countdown_seconds);
    if (session_.shown) session_.shown();
    playing_ = start_routine(play(ad));
    return true;
}

engine::Routine HouseAdScreen::play(services::FullScreenAd ad) {
    // Real time: the game's clock may be stopped beneath the ad.
    double elapsed = 0.0;
    while (elapsed < ad.countdown_seconds) {
        if (ad.viewer == services::AdViewer::CloseEarly && elapsed >= ad.early_close_seconds) {
            Close();
            co_return;
        }
        co_await engine::next_frame();
        elapsed += engine::time().unscaled_delta_time();
        show_remaining(std::max(0.0, ad.countdown_seconds - elapsed), ad.countdown_seconds);
    }
    show_rewarded();
    if (session_.reward_earned) session_.reward_earned();
    // Other viewers keep the reward on screen until the close button is pressed.
    if (ad.viewer != services::AdViewer::WatchToEnd) co_return;
    co_await engine::wait_realtime(LingerSeconds);
    Close();
}

void HouseAdScreen::show_remaining(double remaining, double total) {
    // Rounded up, so 4.2 seconds left reads 5; the tiny subtraction keeps rounding noise just
    // above 4 from reading 5 as well.
    if (countdown) countdown->text = fmt::format("Reward in {}", static_cast<int>(std::ceil(remaining - 1e-6)));
    if (progress) progress->fill_amount = total > 0.0 ? static_cast<float>(1.0 - remaining / total) : 1.0f;
    if (hint) hint->text = "Watch to the end to earn your reward";
    if (closeCaption) closeCaption->text = "Skip";
}

void HouseAdScreen::show_rewarded() {
    if (countdown) countdown->text = "Reward earned!";
    if (progress) progress->fill_amount = 1.0f;
    if (hint) hint->text = "Thanks for watching";
    if (closeCaption) closeCaption->text = "Close";
}

void HouseAdScreen::Close() {
    if (!showing_) return;
    stop_routine(playing_);
    showing_ = false;
    if (panel) panel->set_active(false);
    if (paused_time_scale_) {
        engine::time().time_scale = *paused_time_scale_;
        paused_time_scale_.reset();
    }
    // The session is taken out and the state cleared before the callback runs, so dismissed may
    // present the next ad at once without that ad's session being wiped.
    services::FullScreenSession session = std::move(session_);
    session_ = {};
    if (session.dismissed) session.dismissed();
}
