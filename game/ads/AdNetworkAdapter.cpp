/*
 * Supplies what both adapters share: the no-ad toast, skipped when no Toast exists, and the capped
 * retry wait.
 */
#include "game/ads/AdNetworkAdapter.h"

#include <algorithm>
#include <cmath>

#include "game/core/Toast.h"

void AdNetworkAdapter::ShowAdNotAvailable() {
    if (Toast* toast = Toast::instance.get()) toast->ShowMessage(AD_NOT_AVAILABLE, 1.5f);
}

double AdNetworkAdapter::RetryDelay(int failures) { return std::pow(2.0, std::min(6, failures)); }
