#pragma once

#include "lib/db/database_fwd.h"

#include <QDialog>
#include <cstdint>
#include <optional>

namespace zephra::gui {

class MaskedLineEdit;

// Asks for the one loft distance that a clocking needs and stores
// it. Accepted with the distance stored; rejected by "Exit" or Escape.
class MissingDistanceDialog : public QDialog {
    Q_OBJECT
public:
    MissingDistanceDialog(Database& db, int64_t fancierId, int64_t racepointId,
                          QWidget* parent = nullptr);

    // The distance stored, once accepted.
    std::optional<int64_t> distance() const { return distance_; }

    // "Save": stores a distance of 1 metre or more and closes; otherwise says so and
    // stays open.
    void save();

private:
    Database& db_;
    int64_t fancierId_;
    int64_t racepointId_;
    MaskedLineEdit* distanceBox_ = nullptr;
    std::optional<int64_t> distance_;
};

} // namespace zephra::gui
