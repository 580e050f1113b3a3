#pragma once
// How the save file writes a day's snapshot and its level results, and reads them
// back: JSON through the content reader and writer, enumerations by number, item
// records by id, every number checked against its range. A read that meets a fault
// logs it naming the field and leaves the rest of the record as it was.

#include <map>
#include <memory>
#include <string>

#include "engine/content/content_reader.h"
#include "engine/content/content_writer.h"
#include "game/records/day_progress.h"
#include "game/records/progress.h"

namespace xenopsy {

// The catalogue's items by id: what an uploaded file in the save refers to.
using ItemTable = std::map<std::string, std::shared_ptr<const ItemParams>>;

engine::ContentWriter write_day_progress(const DayProgress& result);
void read_day_progress(engine::ContentReader& reader, DayProgress& result);

engine::ContentWriter write_progress(const Progress& snapshot);
void read_progress(engine::ContentReader& reader, const ItemTable& items, Progress& snapshot);

// The highest day a snapshot may start: the last working day.
inline constexpr int LAST_DAY = 24;

}  // namespace xenopsy
