/*
 * Carries a purchase from the player's request to a saved grant and the store's confirmation.
 * BuyProductID keeps one open request and hands the product to the store; the answer returns
 * through the listener to ProcessPurchase, which closes the matching request, lets settle grant
 * and save, and answers Complete or Pending. Deliveries that match no request take the same path
 * without a screen's steps. onWake must fill the active lists before grants are registered or the
 * store is started, and a product delivered before its grant is registered stays pending.
 */
#include "monetisation/Purchaser.hpp"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "monetisation/AnalyticsEvents.hpp"
#include "monetisation/GrantWrites.hpp"
#include "monetisation/InAppLoadingMenu.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/sdk/Sdks.hpp"

namespace game {

namespace {

// Null in a run without SDKs. IsInitialized() is false for a null store, so its check also guards
// the direct dereferences in BuyProductID, RestorePurchases and price.
sdk::PurchaseStore* purchaseStore() { return sdk::Sdks::exists() ? &sdk::Sdks::current().store() : nullptr; }

// The store's answers go to the purchaser published when they arrive, so a purchaser that woke
// after the one that started the store still hears about its own requests.
sdk::StoreListener routedListener() {
    // The callbacks capture nothing and look Instance up when they run, so the listener can
    // outlive the purchaser that passed it to the store.
    sdk::StoreListener listener;
    listener.initialised = [] {
        if (const auto p = Purchaser::Instance) p->OnInitialized();
    };
    listener.initialiseFailed = [](sdk::InitFailureReason reason, const std::string& message) {
        if (const auto p = Purchaser::Instance) p->OnInitializeFailed(reason, message);
        else engine::Log::error("OnInitializeFailed InitializationFailureReason:" + std::string(sdk::reasonName(reason)));
    };
    listener.processPurchase = [](const sdk::Purchase& purchase) {
        if (const auto p = Purchaser::Instance) return p->ProcessPurchase(purchase);
        // Confirming here would close a paid purchase that nobody has granted.
        engine::Log::error("Purchaser: no purchaser for the delivered purchase of '" + purchase.productId +
                           "'; it stays unconfirmed");
        return sdk::PurchaseAnswer::Pending;
    };
    listener.purchaseFailed = [](const sdk::Product& product, sdk::PurchaseFailureReason reason) {
        if (const auto p = Purchaser::Instance) p->OnPurchaseFailed(product, reason);
    };
    return listener;
}

std::string idAt(const std::vector<std::string>& list, std::size_t position, const char* listName) {
    if (position < list.size()) return list[position];
    engine::Log::error(std::string("Purchaser: no ") + listName + " product at position " + std::to_string(position));
    return {};
}

// Only warns, so the products whose ids are present still sell. A missing position later yields an
// empty id, which registering and buying skip. The default consumable list, with one id, is
// reported as 1 against 6.
void warnIfShort(const std::vector<std::string>& list, std::size_t inUse, const char* listName) {
    if (list.size() < inUse)
        engine::Log::warning(std::string("Purchaser: the ") + listName + " list holds " + std::to_string(list.size()) +
                             " ids; the game sells " + std::to_string(inUse));
}

} // namespace

// ---------------------------------------------------------------- component

void Purchaser::onWake() {
    engine().keepAcrossScenes(objectHandle());
    Instance = selfAs<Purchaser>();
    // InitializePurchasing and the id lookups read only the active lists, so a change to the
    // configured ones after this point has no effect.
    InAppIds_Consumable = AndroidInAppIds_Consumable;
    InAppIds_NonConsumable = AndroidInAppIds_NonConsumable;
    warnIfShort(InAppIds_Consumable, kConsumablesInUse, "consumable");
    warnIfShort(InAppIds_NonConsumable, kNonConsumablesInUse, "non-consumable");
}

void Purchaser::onFirstFrame() {
    // The store can already be up when a later purchaser wakes; that one skips the start and uses
    // the store as it is.
    if (!IsInitialized()) InitializePurchasing();
}

void Purchaser::InitializePurchasing() {
    if (IsInitialized()) return;
    sdk::PurchaseStore* store = purchaseStore();
    if (!store) {
        engine::Log::error("Purchaser: no purchase store in this run; purchases stay off");
        return;
    }
    std::vector<sdk::ProductDefinition> products;
    // Every configured id goes to the store, even one past the positions in use. The grant table
    // has no row for such an id, so a delivery of it stays pending unless a grant is registered
    // separately.
    for (const auto& id : InAppIds_Consumable) products.push_back({id, sdk::ProductKind::Consumable});
    for (const auto& id : InAppIds_NonConsumable) products.push_back({id, sdk::ProductKind::NonConsumable});
    store->initialise(products, routedListener());
}

bool Purchaser::IsInitialized() const {
    const sdk::PurchaseStore* store = purchaseStore();
    return store && store->isInitialised();
}

void Purchaser::remapHandles(engine::HandleRemap& remap) {
    ComponentOf::remapHandles(remap);
    remap(loadingMenu_);
}

void Purchaser::declareOperations(engine::Operations<Purchaser>& ops) {
    ops.add("RestorePurchases", &Purchaser::RestorePurchases);
}

// ---------------------------------------------------------------- requests

std::string Purchaser::consumableId(Consumable position) const {
    return idAt(InAppIds_Consumable, static_cast<std::size_t>(position), "consumable");
}

std::string Purchaser::nonConsumableId(NonConsumable position) const {
    return idAt(InAppIds_NonConsumable, static_cast<std::size_t>(position), "non-consumable");
}

// When the position has no id, idAt has logged it and OnSuccess is dropped without being run.
void Purchaser::BuyConsumable(Consumable position, SuccessOperation OnSuccess) {
    const std::string id = consumableId(position);
    if (!id.empty()) BuyProductID(id, std::move(OnSuccess));
}

void Purchaser::BuyNonConsumable(NonConsumable position, SuccessOperation OnSuccess) {
    const std::string id = nonConsumableId(position);
    if (!id.empty()) BuyProductID(id, std::move(OnSuccess));
}

// Registering an id again replaces both its grant and its afterSaved.
void Purchaser::registerGrant(const std::string& productId, Grant grant, std::function<void()> afterSaved) {
    grants_[productId] = Registered{std::move(grant), std::move(afterSaved)};
}

bool Purchaser::hasGrant(const std::string& productId) const { return grants_.count(productId) != 0; }

void Purchaser::BuyProductID(const std::string& productId, SuccessOperation OnSuccess) {
    // Tested before anything is changed, so the open request keeps its product and its success
    // operation.
    if (request_) {
        engine::Log::info("BuyProductID: refused: the purchase of '" + request_->productId +
                          "' is still with the store; nothing is charged for '" + productId + "'");
        return;
    }
    inAppToBuy = productId;
    if (!IsInitialized()) {
        engine::Log::info("BuyProductID FAIL. Not initialized.");
        return;
    }
    // The store may be up and still not know this id, hence the null test before availability is
    // read.
    const sdk::Product* product = purchaseStore()->product(productId);
    if (!product || !product->availableToPurchase) {
        engine::Log::info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    engine::Log::info("Purchasing product asychronously: '" + productId + "'");
    // The request is stored before the store is called: an answer arriving inside purchase() must
    // already find it, or the success operation would not run and the overlay would stay.
    request_ = Request{productId, std::move(OnSuccess)};
    showLoadingMenu();
    purchaseStore()->purchase(productId);
}

void Purchaser::RestorePurchases() {
    if (!IsInitialized()) {
        engine::Log::info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const std::string& platform = engine::Device::current().platform();
    if (!sdk::restoresOnlyOnRequest(platform)) {
        engine::Log::info("RestorePurchases FAIL. Not supported on this platform. Current = " + platform);
        return;
    }
    engine::Log::info("RestorePurchases started ...");
    // The callback only logs. A delivery marked as restored is granted in ProcessPurchase like any
    // other, but never answers an open request.
    purchaseStore()->restoreTransactions([](bool ok, const std::string&) {
        engine::Log::info(std::string("RestorePurchases continuing: ") + (ok ? "True" : "False") +
                          ". If no further messages, no purchases available to restore.");
    });
}

// ---------------------------------------------------------------- prices

std::string Purchaser::price(const std::string& id, int factor) const {
    if (!IsInitialized()) return kNotForSale;
    const sdk::Product* product = purchaseStore()->product(id);
    if (!product) return kNotForSale;
    // Prices are in millionths: 990000 gives 0.99 with factor 1 and 1.98 with factor 2. The factor
    // is applied before the division, so the doubling is done on the micros.
    const double value = static_cast<double>(product->metadata.priceMicros * factor) / 1e6;
    return engine::Device::current().culture().formatNumber(value) + " " + product->metadata.isoCurrencyCode;
}

std::string Purchaser::GetProductInfo(const std::string& id) const { return price(id, 1); }
std::string Purchaser::GetProductInfoDiscount(const std::string& id) const { return price(id, 2); }

// ---------------------------------------------------------------- the store's answers

void Purchaser::OnInitialized() { engine::Log::info("Purchaser: the store is ready"); }

void Purchaser::OnInitializeFailed(sdk::InitFailureReason reason, const std::string& message) {
    engine::Log::error("OnInitializeFailed InitializationFailureReason:" + std::string(sdk::reasonName(reason)) + " (" +
                       message + ")");
}

sdk::PurchaseAnswer Purchaser::ProcessPurchase(const sdk::Purchase& purchase) {
    // A restored purchase answers no request: the request is for a new one.
    const bool forRequest = request_ && !purchase.restored && purchase.productId == request_->productId;
    // With a request open for A, a delivery of B is still granted below, but A's request and the
    // overlay stay until the store answers for A.
    std::optional<Request> request;
    if (forRequest) {
        // Taken out before settling, so the request ends whatever the outcome. It also leaves
        // request_ empty when onSuccess runs, so that operation may start another purchase without
        // being refused.
        request = std::move(*request_);
        request_.reset();
        closeLoadingMenu();
    }
    // The request has already been consumed, so a later delivery of this purchase can grant it but
    // will not run the screen's steps.
    if (settle(purchase) == Settled::Kept) {
        if (request)
            engine::Log::warning("Purchaser.ProcessPurchase: the purchase of '" + purchase.productId +
                                 "' waits for its next delivery; the screen's steps are dropped");
        return sdk::PurchaseAnswer::Pending;
    }
    // Reached for a new grant and for one already on record. The call is guarded so that a
    // throwing screen step does not stop the Complete answer for a purchase that is already saved.
    if (request && request->onSuccess)
        engine::guarded("Purchaser.ProcessPurchase: success operation of '" + purchase.productId + "'", request->onSuccess);
    return sdk::PurchaseAnswer::Complete;
}

// The order matters: look for the transaction first, then grant, save, and only then run the
// follow-ups. Anything that fails up to the save returns Kept, which ProcessPurchase turns into
// Pending.
Purchaser::Settled Purchaser::settle(const sdk::Purchase& purchase) {
    if (isGranted(purchase.transactionId)) {
        engine::Log::info("Purchaser.ProcessPurchase: the transaction of '" + purchase.productId +
                          "' was granted before; confirmed without a second grant");
        // Flushes again even though nothing new is granted. If the first attempt recorded the
        // transaction but its flush failed, a redelivery in the same run lands here and must not
        // be confirmed until those writes are saved.
        return saved(purchase.productId) ? Settled::GrantedBefore : Settled::Kept;
    }
    const auto registered = grants_.find(purchase.productId);
    if (registered == grants_.end()) {
        engine::Log::error("ProcessPurchase: FAIL. Unrecognized product: '" + purchase.productId +
                           "'; nothing grants it, so it stays unconfirmed with the store");
        return Settled::Kept;
    }
    if (!runGrant(registered->second, purchase)) return Settled::Kept;
    if (!saved(purchase.productId)) return Settled::Kept;
    // The purchase is saved from here on, so a failure in afterSaved is contained and the result
    // remains Granted.
    if (registered->second.afterSaved)
        engine::guarded("Purchaser: after the grant of '" + purchase.productId + "'", registered->second.afterSaved);
    AnalyticsEvents::send(AnalyticsEvents::Inapp_purchase_success);
    report(purchase);
    return Settled::Granted;
}

// Returns true with the grant's writes and the transaction's record both in the store but not yet
// flushed; settle calls saved() next to flush the two together.
bool Purchaser::runGrant(const Registered& registered, const sdk::Purchase& purchase) {
    engine::KeyValueStore& store = engine().store();
    GrantWrites writes(store);
    const bool granted = engine::guarded("Purchaser.ProcessPurchase: grant of '" + purchase.productId + "'", [&] {
        if (failFirstGrant && !store.has(kGrantFaultKey)) {
            // Written straight to the store, not through writes, so it is not part of the grant
            // being undone. The next delivery finds the key and runs the real grant.
            store.setInt(kGrantFaultKey, 1);
            throw std::runtime_error("test fault: the first grant on this save fails");
        }
        registered.grant(writes);
    });
    if (!granted) {
        // Takes back whatever the grant wrote before it threw. Otherwise a redelivery would run on
        // top of half a grant, and coins already added would be added again.
        writes.undo();
        engine::Log::error("Purchaser.ProcessPurchase: the grant of '" + purchase.productId +
                           "' failed and was undone; the purchase stays unconfirmed, so the store delivers it again");
        return false;
    }
    // Recorded only after the grant succeeded; a record left by a failed grant would make the next
    // delivery count as paid.
    recordGranted(purchase.transactionId);
    return true;
}

// Compares whole ids between commas, so "b" does not match "b2". For "a1,b2" and "b2": the comma
// is at 2, "a1" differs, three characters are dropped, and the rest, with no comma left, is
// compared whole. An empty record matches nothing.
bool Purchaser::isGranted(const std::string& transactionId) const {
    const std::string granted = engine::Engine::current().store().getString(kGrantedTransactionsKey);
    std::string_view rest = granted;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        if (rest.substr(0, comma) == transactionId) return true;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return false;
}

// The first id is stored bare and later ones follow a comma, which gives "a1" and then "a1,b2".
// isGranted splits on that comma, so an id must not contain one.
void Purchaser::recordGranted(const std::string& transactionId) {
    engine::KeyValueStore& store = engine().store();
    const std::string granted = store.getString(kGrantedTransactionsKey);
    store.setString(kGrantedTransactionsKey, granted.empty() ? transactionId : granted + "," + transactionId);
}

// Success is judged by the writes still pending after the flush. The count covers the whole store,
// so any unsaved write, not just this grant's, keeps the purchase unconfirmed.
bool Purchaser::saved(const std::string& what) {
    engine::KeyValueStore& store = engine().store();
    store.flush();
    if (store.pendingWrites() == 0) return true;
    engine::Log::error("Purchaser.ProcessPurchase: the grant of '" + what +
                       "' could not be saved; the purchase stays unconfirmed");
    return false;
}

// Runs after the save and is guarded, so a failed report does not affect the grant. If the store
// no longer finds the product, price and currency are sent empty.
void Purchaser::report(const sdk::Purchase& purchase) const {
    const sdk::Product* product = purchaseStore()->product(purchase.productId);
    sdk::PurchaseReport report;
    report.productId = purchase.productId;
    report.price = product ? product->metadata.localizedPriceText : "";
    report.currency = product ? product->metadata.isoCurrencyCode : "";
    report.transactionId = purchase.transactionId;
    if (engine::guarded("Purchaser: attribution report", [&] { sdk::Sdks::current().attribution().verifyAndTrackPurchase(report); }))
        engine::Log::info("Purchaser: the purchase of '" + purchase.productId + "' was reported");
}

void Purchaser::OnPurchaseFailed(const sdk::Product& product, sdk::PurchaseFailureReason reason) {
    engine::Log::info("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                      "', PurchaseFailureReason: " + std::string(sdk::reasonName(reason)));
    // Matched on the definition's id, the one BuyProductID was given; the log line above shows the
    // store-specific id instead. A failure of another product leaves the open request in place.
    if (request_ && request_->productId == product.definition.id) request_.reset();
    closeLoadingMenu();
}

// ---------------------------------------------------------------- the overlay

void Purchaser::showLoadingMenu() {
    // Removes any overlay still held, since the handle can track only one. If the new one cannot
    // be spawned, that is logged and the purchase goes on without it.
    closeLoadingMenu();
    loadingMenu_ = engine().spawn(InAppLoadingMenu::kTemplatePath);
    if (!loadingMenu_) engine::Log::error(std::string("Purchaser: no overlay \"") + InAppLoadingMenu::kTemplatePath + "\"");
}

// Can be called with no overlay up. The overlay's own destroyMe is preferred; an object without
// that component is destroyed directly, so it does not stay on screen.
void Purchaser::closeLoadingMenu() {
    if (loadingMenu_) {
        if (const auto menu = loadingMenu_->get<InAppLoadingMenu>()) menu->destroyMe();
        else loadingMenu_->destroy();
    }
    loadingMenu_.reset();
}

} // namespace game
