/*
 * Writes each coin to the texts one at a time; a coin of zero or less writes nothing.
 */
#include "promotion/CoinCount.h"

#include "economy/CartController.h"

Routine CoinCount::CountUp(int from, int coin) {
    co_await Wait(kFirstWait);
    int shown = from;
    for (int i = 0; i < coin; ++i) {
        CartController::ShowInCurrentStore(++shown);
        co_await Wait(kStep);
    }
}
