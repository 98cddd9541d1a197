#pragma once

#include <stdexcept>

// An operation the ads provider does not offer.
class AdsNotSupportedError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};
