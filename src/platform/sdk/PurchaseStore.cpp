/*
 * Simulates an in-app purchase store with delayed callbacks and a saved state. A successful
 * purchase is charged into inFlight_, moves to pending_ when the delay is over and goes to the
 * game's handler; a Complete answer or a later confirmPendingPurchase takes it out of pending_,
 * and a non-consumable then enters owned_. The state is saved along the way, so the next run
 * resumes from the last step. Purchases and restores are refused until initialise has brought the
 * store to Ready.
 */
#include "platform/sdk/PurchaseStore.hpp"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/engine/Guarded.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/sdk/SdkContext.hpp"

namespace sdk {

namespace {

std::optional<ProductKind> parseKind(std::string_view name) {
    if (name == kindName(ProductKind::Consumable)) return ProductKind::Consumable;
    if (name == kindName(ProductKind::NonConsumable)) return ProductKind::NonConsumable;
    return std::nullopt;
}

// Throws on a missing field, a wrong type or an unknown kind, and loadState catches it. The
// restored flag is not saved, so a purchase read back counts as a fresh one.
Purchase readPurchase(const nlohmann::json& p) {
    const auto kind = parseKind(p.at("kind").get<std::string>());
    if (!kind) throw std::runtime_error("a purchase of an unknown kind");
    return Purchase{p.at("product").get<std::string>(), p.at("transaction").get<std::string>(), *kind, false};
}

nlohmann::json writePurchase(const Purchase& p) {
    return {{"product", p.productId}, {"transaction", p.transactionId}, {"kind", std::string(kindName(p.kind))}};
}

} // namespace

PurchaseStore::PurchaseStore(SdkContext& context, std::filesystem::path stateFile)
    : context_(context),
      stateFile_("purchase store", std::move(stateFile)),
      outcome_(context.settings().script.purchases),
      failureReason_(context.settings().script.purchaseFailure),
      available_(context.settings().script.storeAvailable) {
    loadState();
}

void PurchaseStore::loadState() {
    const auto state = stateFile_.load();
    try {
        // The counter comes first, so new transaction ids carry on after the saved ones even if a
        // later entry is damaged.
        transactionCounter_ = state.value("transactions", 0LL);
        for (const auto& o : state.value("owned", nlohmann::json::array()))
            owned_.push_back(Owned{o.at("product").get<std::string>(), o.at("transaction").get<std::string>()});
        for (const auto& p : state.value("pending", nlohmann::json::array())) pending_.push_back(readPurchase(p));
        // The store finished a purchase that was under way when the game went: it waits for the game now.
        if (state.contains("inFlight")) pending_.push_back(readPurchase(state.at("inFlight")));
    } catch (const std::exception& e) {
        // Keep what was read before the bad entry: owned products must not vanish over one broken line.
        engine::Log::error(std::string("purchase store: saved state is damaged, the rest is skipped: ") + e.what());
    }
}

void PurchaseStore::saveState() const {
    nlohmann::json owned = nlohmann::json::array();
    for (const auto& o : owned_) owned.push_back({{"product", o.productId}, {"transaction", o.transactionId}});
    nlohmann::json pending = nlohmann::json::array();
    for (const auto& p : pending_) pending.push_back(writePurchase(p));
    nlohmann::json state{{"transactions", transactionCounter_}, {"owned", owned}, {"pending", pending}};
    // The key exists only while a purchase is under way; loadState tests for the key, not for a
    // null value.
    if (inFlight_) state["inFlight"] = writePurchase(*inFlight_);
    stateFile_.save(state);
}

void PurchaseStore::initialise(const std::vector<ProductDefinition>& requested, StoreListener listener) {
    // A failed start returns to Stopped, so the game may try again. During a start or once Ready,
    // a second call would replace the listener in use.
    if (state_ != State::Stopped) {
        engine::Log::warning("purchase store: initialise asked again; ignored");
        return;
    }
    listener_ = std::move(listener);
    state_ = State::Starting;
    context_.post("purchase store start", [this, requested] { finishInitialise(requested); },
                  context_.timing().initSeconds);
}

void PurchaseStore::finishInitialise(std::vector<ProductDefinition> requested) {
    // Read when the delay is over, so a setAvailable made during the start still counts.
    if (!available_) {
        state_ = State::Stopped;
        engine::Log::error("purchase store: start failed: purchasing is unavailable on this device");
        notify("purchase store start failed", listener_.initialiseFailed, InitFailureReason::PurchasingUnavailable,
               std::string("purchasing is unavailable on this device"));
        return;
    }
    products_.clear();
    std::size_t unsold = 0;
    for (auto& definition : requested) {
        const auto& catalogue = context_.settings().storeCatalogue;
        const auto entry = std::find_if(catalogue.begin(), catalogue.end(),
                                        [&](const StoreCatalogueEntry& e) { return e.id == definition.id; });
        if (entry == catalogue.end()) {
            ++unsold;
            continue;
        }
        Product product;
        // The id must be copied before the next line moves the definition away.
        product.storeSpecificId = definition.id;
        product.definition = std::move(definition);
        product.availableToPurchase = entry->available;
        product.metadata = ProductMetadata{entry->priceText, entry->priceMicros, entry->currency, entry->title};
        products_.push_back(std::move(product));
    }
    if (unsold > 0)
        engine::Log::warning("purchase store: " + std::to_string(unsold) + " of " + std::to_string(requested.size()) +
                             " registered products are not sold by the store");
    if (products_.empty()) {
        state_ = State::Stopped;
        engine::Log::error("purchase store: start failed: none of the registered products is sold");
        notify("purchase store start failed", listener_.initialiseFailed, InitFailureReason::NoProductsAvailable,
               std::string("none of the registered products is sold by the store"));
        return;
    }
    // Ready is set before the notification, so the game can call purchase from its initialised
    // handler.
    state_ = State::Ready;
    engine::Log::info("purchase store: ready with " + std::to_string(products_.size()) + " products");
    notify("purchase store started", listener_.initialised);
    // The store delivers what was bought but never confirmed, as it would after a crash, and
    // where its platform does so, what the player owned when it started.
    const auto waiting = pending_;
    // Both lists are copied before the first delivery. A Complete answer erases from pending_,
    // which would break a loop over it, and a non-consumable completed in the first loop enters
    // owned_ but is not in this copy, so the second loop does not deliver it again.
    const auto owned = restoresOnlyOnRequest(context_.engine().system<engine::Device>().platform()) ? std::vector<Owned>{}
                                                                                                      : owned_;
    for (const auto& purchase : waiting) deliver(purchase);
    for (const auto& o : owned) deliver(Purchase{o.productId, o.transactionId, ProductKind::NonConsumable, true});
}

const Product* PurchaseStore::product(std::string_view id) const {
    const auto it = std::find_if(products_.begin(), products_.end(),
                                 [&](const Product& p) { return p.definition.id == id; });
    return it == products_.end() ? nullptr : &*it;
}

Product* PurchaseStore::findProduct(std::string_view id) {
    return const_cast<Product*>(static_cast<const PurchaseStore*>(this)->product(id));
}

// Looks at completed purchases only: a non-consumable still waiting in pending_ is not owned yet.
bool PurchaseStore::owns(std::string_view productId) const {
    return std::any_of(owned_.begin(), owned_.end(), [&](const Owned& o) { return o.productId == productId; });
}

// The callback carries its own copy of the product and does not depend on products_. An id the
// store does not know gets a stub with only its two id fields filled.
void PurchaseStore::failPurchase(const std::string& productId, PurchaseFailureReason reason, double delay) {
    engine::Log::info("purchase store: purchase failed: " + std::string(reasonName(reason)));
    Product stub;
    if (const Product* known = product(productId)) stub = *known;
    else stub.definition.id = stub.storeSpecificId = productId;
    context_.post("purchase failed", [this, stub, reason] {
        notify("purchase failed", listener_.purchaseFailed, stub, reason);
    }, delay);
}

void PurchaseStore::purchase(const std::string& productId) {
    // The order of the checks decides the reason reported. Before the start products_ is empty, so
    // without this check every id would be reported as ProductUnavailable.
    if (state_ != State::Ready) return failPurchase(productId, PurchaseFailureReason::PurchasingUnavailable, 0);
    const Product* p = product(productId);
    if (!p || !p->availableToPurchase) return failPurchase(productId, PurchaseFailureReason::ProductUnavailable, 0);
    // failing_ keeps the store busy just as inFlight_ does, so a purchase scripted to fail also
    // blocks a second one.
    if (inFlight_ || failing_) return failPurchase(productId, PurchaseFailureReason::ExistingPurchasePending, 0);
    if (p->definition.kind == ProductKind::NonConsumable && owns(productId))
        return failPurchase(productId, PurchaseFailureReason::DuplicateTransaction, 0);
    if (p->definition.kind == ProductKind::Consumable && awaitsConfirmation(productId))
        return failPurchase(productId, PurchaseFailureReason::ExistingPurchasePending, 0);

    const double delay = context_.timing().purchaseSeconds;
    // The outcome and the reason are fixed here; a change during the delay affects later purchases
    // only. A failing purchase takes no transaction id and saves nothing.
    if (outcome_ == PurchaseOutcome::Fail) {
        failing_ = true;
        const auto reason = failureReason_;
        context_.post("purchase", [this, productId, reason] {
            failing_ = false;
            failPurchase(productId, reason, 0);
        }, delay);
        return;
    }
    // Charged from here on, and remembered so, so a kill while the store works still delivers it.
    inFlight_ = Purchase{productId, nextTransactionId(), p->definition.kind, false};
    // One write holds both the raised counter and the purchase, so its id is not given out again
    // after a restart.
    saveState();
    context_.post("purchase", [this] {
        // inFlight_ is still set here: only this callback clears it, and purchase starts no other
        // until then. The copy must come before the reset.
        const Purchase purchase = *inFlight_;
        inFlight_.reset();
        if (Product* bought = findProduct(purchase.productId)) {
            bought->transactionId = purchase.transactionId;
            bought->hasReceipt = true;
        }
        // The purchase is pending and saved before the handler runs: a Complete answer needs an
        // entry to erase, and if the game dies in the handler the purchase is delivered at the
        // next start.
        pending_.push_back(purchase);
        saveState();
        deliver(purchase);
    }, delay);
}

bool PurchaseStore::awaitsConfirmation(std::string_view productId) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const Purchase& p) { return p.productId == productId; });
}

// With the counter at 41 this gives "txn-00000042". Numbers beyond eight digits only make the text
// longer, and it still fits the buffer. The caller must save the state to keep the raised counter.
std::string PurchaseStore::nextTransactionId() {
    char text[32];
    std::snprintf(text, sizeof text, "txn-%08lld", ++transactionCounter_);
    return text;
}

// The second delivery comes even if the first was answered Complete. complete then finds nothing
// left to erase and does not add an owned product twice.
void PurchaseStore::deliver(const Purchase& purchase) {
    deliverOnce(purchase);
    if (context_.purchaseQuirks().has(PurchaseQuirk::DuplicateDeliveries))
        context_.post("purchase delivered again", [this, purchase] { deliverOnce(purchase); });
}

void PurchaseStore::deliverOnce(const Purchase& purchase) {
    PurchaseAnswer answer = PurchaseAnswer::Pending;
    if (!listener_.processPurchase) {
        engine::Log::warning("purchase store: no purchase handler; the purchase stays unconfirmed");
        return;
    }
    const bool ok = engine::guarded("purchase handler", [&] { answer = listener_.processPurchase(purchase); });
    if (!ok) {
        engine::Log::warning("purchase store: the purchase handler failed; the purchase stays unconfirmed");
        return;
    }
    if (answer == PurchaseAnswer::Complete) complete(purchase);
}

void PurchaseStore::complete(const Purchase& purchase) {
    // Returns before any change, so the purchase stays in pending_ and is delivered again at the
    // next start.
    if (context_.purchaseQuirks().has(PurchaseQuirk::LostConfirmations)) {
        engine::Log::info("purchase store: the confirmation of a purchase did not reach the store");
        return;
    }
    std::erase_if(pending_, [&](const Purchase& p) { return p.transactionId == purchase.transactionId; });
    if (purchase.kind == ProductKind::NonConsumable && !owns(purchase.productId))
        owned_.push_back(Owned{purchase.productId, purchase.transactionId});
    saveState();
}

void PurchaseStore::confirmPendingPurchase(const std::string& transactionId) {
    const auto it = std::find_if(pending_.begin(), pending_.end(),
                                 [&](const Purchase& p) { return p.transactionId == transactionId; });
    if (it == pending_.end()) {
        engine::Log::warning("purchase store: confirm: no unconfirmed purchase with that transaction");
        return;
    }
    // A copy, because complete erases the entry and reads the purchase's kind and product
    // afterwards; a reference into pending_ would no longer be valid.
    const Purchase purchase = *it;
    complete(purchase);
}

void PurchaseStore::restoreTransactions(std::function<void(bool, const std::string&)> done) {
    if (state_ != State::Ready) {
        engine::Log::warning("purchase store: restore before the store started");
        context_.post("purchase restore", [done = std::move(done)] {
            notify("purchase restore", done, false, std::string("the store has not started"));
        });
        return;
    }
    context_.post("purchase restore", [this, done = std::move(done)] {
        // Read when the delay is over, so a product completed meanwhile is included. The copy
        // protects the loop from a handler that confirms another purchase and so appends to
        // owned_.
        const auto owned = owned_;
        for (const auto& o : owned) deliver(Purchase{o.productId, o.transactionId, ProductKind::NonConsumable, true});
        engine::Log::info("purchase store: restored " + std::to_string(owned.size()) + " products");
        notify("purchase restore", done, true, std::string());
    }, context_.timing().purchaseSeconds);
}

} // namespace sdk
