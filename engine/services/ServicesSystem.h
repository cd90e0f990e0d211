#pragma once
// The service stand-ins as a world system, so game components find them with
// world.system<ServicesSystem>(). The driver advances them before each frame.
#include "engine/core/World.h"
#include "engine/services/ServiceHub.h"
#include "engine/services/ServiceSecrets.h"

namespace eng {

class ServicesSystem : public System {
public:
    explicit ServicesSystem(World& world) : hub_(world.mainLoop(), world.log()) {}

    ServiceHub& hub() { return hub_; }
    MediationSdk& mediation() { return hub_.mediation(); }
    SecondAdsSdk& net2() { return hub_.net2(); }
    Analytics& analytics() { return hub_.analytics(); }
    Attribution& attribution() { return hub_.attribution(); }
    RemoteConfigService& remote() { return hub_.remote(); }
    Notifications& notifications() { return hub_.notifications(); }

    const ServiceSecrets& secrets() const { return secrets_; }
    void setSecrets(ServiceSecrets s) {
        secrets_ = std::move(s);
        hub_.useSecrets(secrets_);
    }

private:
    ServiceHub hub_;
    ServiceSecrets secrets_;
};

}  // namespace eng
