/*
 * Creates the consent manager once; when it starts, it has the host check for consent.
 */
#include "app/services/consent.h"

#include "app/game_app.h"
#include "platform/host/activity.h"

REGISTER_TYPE(GoogleGDPRMgr, Component, "GoogleGDPRMgr") {}

void GoogleGDPRMgr::Init() {
    if (!mInstance) mInstance = GameApp::CreateManager<GoogleGDPRMgr>("GoogleGDPRMgr");
}

void GoogleGDPRMgr::Start() {
    HostActivity::Get().CheckForConsent();
}
