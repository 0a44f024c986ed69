#include "game/ads/AdNetworkAdapter.h"

#include "game/core/Toast.h"

void AdNetworkAdapter::ShowAdNotAvailable() {
    if (Toast* toast = Toast::instance.get()) toast->ShowMessage(AD_NOT_AVAILABLE, 1.5f);
}
