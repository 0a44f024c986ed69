/*
 * Shows queued messages one after another. ShowMessage queues, and ShowOldest takes the front one
 * only while nothing is showing. Show starts hide_after, which ends by calling ShowOldest again,
 * so the chain runs until the queue is empty.
 */
#include "game/core/Toast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/Animator.h"
#include "game/core/InstanceSlot.h"

void Toast::Awake() {
    instance_slot::claim(instance, *this);
    SetChildrenActive(false);
}

void Toast::OnDestroy() {
    instance_slot::release(instance, *this);
}

void Toast::ShowMessage(const std::string& msg, float time) {
    queue.push_back(AToast{msg, time});
    ShowOldest();
}

void Toast::Withdraw(const std::string& msg) {
    // This drops every waiting copy; the one on screen has already left the queue and is handled
    // below.
    std::erase_if(queue, [&](const AToast& t) { return t.msg == msg; });
    if (!isShowing || showing_message() != msg) return;
    // The old timer must stop first, or it would run on and could hide the next message early.
    stop_routine(hide_routine_);
    hide_routine_ = start_routine(hide_after(0.0f));
}

std::string Toast::showing_message() const {
    const engine::Text* text = message_text();
    return isShowing && text ? text->text : std::string();
}

void Toast::ShowOldest() {
    if (queue.empty() || isShowing) return;
    const AToast next = queue.front();
    queue.pop_front();
    Show(next);
}

void Toast::Show(const AToast& toast) {
    if (engine::Text* text = message_text()) {
        text->text = toast.msg;
        // The background is 30 units wider than the text: a width of 100 gives 130.
        if (backgroundTransform) backgroundTransform->set_width(text->preferred_width() + 30.0f);
    }
    SetChildrenActive(true);
    SetShowFlag(true);
    hide_routine_ = start_routine(hide_after(toast.time));
    isShowing = true;
}

engine::Routine Toast::hide_after(float seconds) {
    co_await engine::wait_seconds(seconds);
    SetShowFlag(false);
    // isShowing stays true during the fade-out, so a message arriving now waits in the queue.
    co_await engine::wait_seconds(HideAnimationSeconds);
    SetChildrenActive(false);
    // Must be cleared before ShowOldest, which otherwise returns at once.
    isShowing = false;
    ShowOldest();
}

void Toast::SetChildrenActive(bool active) {
    for (auto& child : game_object().children()) child->set_active(active);
}

// The "show" flag drives the toast's animation; without an animator the background fades.
void Toast::SetShowFlag(bool show) {
    if (auto* animator = get_component<engine::Animator>()) animator->set_bool("show", show);
    if (backgroundTransform)
        if (auto* image = backgroundTransform->get_component<engine::Image>()) {
            // Fading in starts from transparent; fading out starts from the current alpha and
            // lasts as long as hide_after waits before switching the children off.
            if (show) image->color.a = 0.0f;
            engine::tween::fade(*image, show ? 0.85f : 0.0f, show ? 0.25f : HideAnimationSeconds);
        }
}

engine::Text* Toast::message_text() const {
    return messageTransform ? messageTransform->get_component<engine::Text>() : nullptr;
}
