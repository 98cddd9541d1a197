#pragma once

#include "core/modules/module_instance.h"
#include "core/services/u_date_time.h"
#include "engine/time/date_time.h"

#include <string_view>

// The date the services go by: the device's local date-time, or a fixed date authored with the boot
// screen so that timers can be tried on any day.
class ServerTime final : public VeltorCore::ModuleInstance<ServerTime> {
  public:
    static constexpr std::string_view ClassName = "ServerTime";

    // Authored with the boot screen.
    void SetUsingCustomDate(bool value) { isUsingCustomDate = value; }
    void SetCustomDate(const UDateTime& value) { customDate = value; }

    // The date as chosen now; it is also kept as the date last chosen.
    engine::DateTime GetDate();

  protected:
    void Init() override;

  private:
    UDateTime ChooseDate() const;

    UDateTime date;
    bool isUsingCustomDate = false;
    UDateTime customDate;
};
