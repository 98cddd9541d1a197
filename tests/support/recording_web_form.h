#pragma once

#include "engine/net/i_web_form.h"

#include <vector>

// The web form as tests see it: every post the game handed over, in order.
class RecordingWebForm final : public engine::IWebForm {
  public:
    void Post(engine::FormFields fields) override { Posts.push_back(std::move(fields)); }

    std::vector<engine::FormFields> Posts;
};
