/*
 * Polls the back key each frame and quits the application on a press.
 */
#include "scenes/BackKeyQuits.h"

#include "platform/app/Application.h"
#include "platform/input/Input.h"

void BackKeyQuits::Update() {
    if (Input::GetBackKeyDown()) Application::Quit();
}
