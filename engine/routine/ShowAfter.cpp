/*
 * The object is tested only after the wait, since it may be destroyed meanwhile.
 */
#include "engine/routine/ShowAfter.h"

namespace engine {

Routine show_after(Handle<GameObject> object, double seconds) {
    co_await wait_seconds(seconds);
    if (object) object->set_active(true);
}

}  // namespace engine
