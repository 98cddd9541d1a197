#pragma once

#include "engine/net/form_fields.h"

#include <cstddef>
#include <cstdint>

namespace engine {

// What has become of one post, as far as the game can tell while it runs.
enum class PostStatus {
    // The outbox is full: the post was not kept, and nothing of it is on disk.
    Refused,
    // Kept; no web-form address is set, so it waits until a release names one.
    WaitsForAddress,
    // Kept; its first try is due or under way.
    Sending,
    // Kept; a try failed (no network, no answer, an error answer) and it will be tried again.
    WaitsForNetwork,
    // The form took it.
    Delivered,
};

// The post a caller handed over, to ask after it later; 0 for a refused post.
using PostTicket = std::uint64_t;

struct PostReceipt {
    PostTicket Ticket = 0;
    PostStatus Status = PostStatus::Refused;
};

// The deployment's web form, as the game posts to it: Post returns once the post is kept (or refused), and
// the form is delivered in the background, now or on a later try. The address is the program's setting,
// never the caller's. Everything here is called on the main thread and returns without waiting for the
// network.
class IWebForm {
  public:
    virtual ~IWebForm() = default;

    virtual PostReceipt Post(FormFields fields) = 0;
    // Refused for a ticket this form never handed out.
    virtual PostStatus StatusOf(PostTicket ticket) const = 0;
    // How many posts wait for delivery, those from earlier runs included.
    virtual size_t WaitingCount() const = 0;
};

} // namespace engine
