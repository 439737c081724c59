#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Button;
class CartController;

/// The buy button of a popup that sells one thing per opening (ten extra bubbles, a lantern
/// fill): once a purchase went through the popup is closing, and a second tap during its hide
/// steps would pay again for nothing. The button goes off after a paid sale and comes back each
/// time the popup (this component's object) is switched on.
class SingleSaleButton : public Behaviour<SingleSaleButton> {
public:
    Ref<Button> button;

    void OnEnable() override;

    /// Puts the guard on `popup` and binds `buy` to `sell`; `once` tells, after a paid sale,
    /// whether it was one of those that close the popup.
    static void Bind(GameObject* popup, Button* buy, CartController& cart, std::function<void(CartController&)> sell,
                     std::function<bool(const CartController&)> once);
};
