#pragma once
// PurchaseGrants: what each product of the purchaser's lists grants, as one table: its place in
// its list, the name the driver buys it by, its stored changes, and what follows once they are
// saved. Registered with the purchaser at start-up, so every delivery of a product (bought on a
// screen, delivered again at start-up, restored, or late) grants the same, once per transaction.
// The screens that sell a product keep only their own steps: the header, the notice, the dialog.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GrantWrites;
class Purchaser;

class PurchaseGrants {
public:
    enum class List { Consumable, NonConsumable };

    struct Entry {
        const char* name;  // "coins500", "remove-ads": the driver's words
        List list;
        std::size_t position;
        void (*grant)(GrantWrites&);
        void (*afterSaved)();  // may be null
    };

    static const std::vector<Entry>& table();
    // Registers every entry under the store id at its position of the purchaser's active lists.
    static void registerWith(Purchaser& purchaser);
    // The store id of the product the table names so, or empty.
    static std::string storeIdNamed(const Purchaser& purchaser, std::string_view name);
    // "coins500|coins1000|...": for usage lines.
    static std::string names();
};

} // namespace game
