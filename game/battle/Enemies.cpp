#include "game/battle/Enemies.h"

void Enemies::Awake() { Instance = this; }

void Enemies::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}
