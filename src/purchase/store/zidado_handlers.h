#pragma once

#include "platform/zidado.h"

namespace zelk {

// What Zidado's purchase service answers, handed to the purchase manager. Only product numbers and names, and counts,
// reach the log.

// The products are known: the store may sell them.
class ProductDetailImpl final : public platform::ZidadoHandler<platform::ZidadoProductDetails> {
public:
    void OnResult(int resultCode, const platform::ZidadoProductDetails& response) override;
};

// A payment ended: a paid one is verified and reported, any other ends the wait.
class ProductPayImpl final : public platform::ZidadoHandler<platform::ZidadoPayResponse> {
public:
    void OnResult(int resultCode, const platform::ZidadoPayResponse& response) override;
};

// What this device has bought; told only.
class PurchaseImpl final : public platform::ZidadoHandler<platform::ZidadoPurchaseList> {
public:
    void OnResult(int resultCode, const platform::ZidadoPurchaseList& response) override;
};

class CheckUpdateCallbackImpl final : public platform::ZidadoHandler<platform::ZidadoUpdateCheck> {
public:
    void OnResult(int resultCode, const platform::ZidadoUpdateCheck& response) override;
};

}  // namespace zelk
