#pragma once
#include <deque>
#include <string>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Short on-screen messages, one at a time, in the order asked for.
class Toast : public engine::Behaviour {
public:
    struct AToast {
        std::string msg;
        float time;
    };
    static inline engine::Handle<Toast> instance;
    static constexpr float HideAnimationSeconds = 1.0f;

    engine::Handle<engine::RectTransform> backgroundTransform;
    engine::Handle<engine::RectTransform> messageTransform;
    bool isShowing = false;
    std::deque<AToast> queue;

    void Awake() override;
    void OnDestroy() override;
    void ShowMessage(const std::string& msg, float time);
    // Takes back a message that no longer holds: dropped from the queue, hidden at once when on screen.
    void Withdraw(const std::string& msg);
    // The message on screen, or empty.
    std::string showing_message() const;

private:
    void ShowOldest();
    void Show(const AToast& toast);
    engine::Routine hide_after(float seconds);
    void SetChildrenActive(bool active);
    void SetShowFlag(bool show);
    engine::Text* message_text() const;

    engine::RoutineId hide_routine_{};
};
