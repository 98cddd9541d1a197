/*
 * Chooses the date afresh on each request, so a switch to the custom date shows at the next
 * GetDate.
 */
#include "core/services/server_time.h"

void ServerTime::Init() {
    date = ChooseDate();
    MarkAsInitialized();
}

engine::DateTime ServerTime::GetDate() {
    date = ChooseDate();
    return date;
}

UDateTime ServerTime::ChooseDate() const {
    return isUsingCustomDate ? customDate : UDateTime::Local(GetWorld().Clock().WallTime());
}
