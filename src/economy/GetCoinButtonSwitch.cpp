/*
 * Sets the button's visibility from the connection state at each enabling.
 */
#include "economy/GetCoinButtonSwitch.h"

#include "economy/CartController.h"

void GetCoinButtonSwitch::OnEnable() {
    if (GameObject* button = buttonGetCoin.get()) button->SetActive(CartController::IsInternetConnection());
}
