#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Signal.h"

// What every full-screen panel of either HUD does as it opens and closes: opening
// stops the board of the mode being played and raises the HUD's dialog-state
// notification, closing restarts the board and lowers it. The notification is raised only while someone listens.
class PanelGate {
public:
    // Reopens the run gate of the mode being played, unless its battle has ended: the end of a
    // battle closes the gate for good, whatever panel was open over it.
    static void restart_board();

    explicit PanelGate(engine::Signal<bool>& dialogState) : dialogState_(dialogState) {}

    // `notify` false: the board stops or restarts, the notification stays as it is (the gem shop).
    void open(const engine::Handle<engine::GameObject>& panel, bool notify = true) const;
    void close(const engine::Handle<engine::GameObject>& panel, bool notify = true) const;

private:
    void pass(const engine::Handle<engine::GameObject>& panel, bool opening, bool notify) const;
    engine::Signal<bool>& dialogState_;
};
