#pragma once
// An item found inside a limb (a data file, the job tag, an artifact …) or a loose
// record shown in a tray. Its record travels with it; a job tag tells the occupation.

#include <string>
#include <variant>

#include "game/body/table_object.h"
#include "game/records/item_params.h"
#include "game/records/limb_params.h"

namespace xenopsy {

class Item : public TableObject {
public:
    using Resource = std::variant<const ItemParams*, const LimbParams*>;

    explicit Item(Resource resource);

    DataEnums::OBJECT_TYPES object_type() const override { return DataEnums::OBJECT_TYPES::ITEM; }

    Resource resource;
    std::string item_name;
    int item_date = 0;
    std::string item_desc;
    // A job tag inside a severed limb: it cannot be taken.
    bool is_severed = false;

    // The item record, or null for a limb record.
    const ItemParams* get_item_record() const;

    void ready() override;

protected:
    bool hidden_from_extraction() const override { return is_severed; }
    // Drags its record (a CopyData with the record as its data).
    void _on_pressed_unarmed() override;
};

}  // namespace xenopsy
