#include "event_bus/event_bus_helper.h"
#include "event_bus/subscribes.h"

#include <gtest/gtest.h>

using namespace EventBusSystem;

namespace {

// Handler interfaces of these tests alone, shaped like the game's.
class IStarsHandler : public virtual IGlobalSubscriber {
  public:
    virtual void OnChange(int index) = 0;
};

class IColorHandler : public virtual IGlobalSubscriber {
  public:
    virtual void ChangeColor(float hue) = 0;
};

class IPlainInterface {
  public:
    virtual ~IPlainInterface() = default;
    virtual void Unrelated() = 0;
};

class IWrongHandler : public IGlobalSubscriber {};

// Only handler interfaces may be declared: a plain interface, the marker itself, or a handler that does
// not derive virtually (so two of them would split the subscriber in two) are refused at compile time.
template <class... Handlers>
concept Declarable = requires {
    typename Subscribes<Handlers...>;
    sizeof(Subscribes<Handlers...>);
};
static_assert(Declarable<IColorHandler, IStarsHandler>);
static_assert(Declarable<>);
static_assert(!Declarable<IPlainInterface>);
static_assert(!Declarable<IGlobalSubscriber>);
static_assert(!Declarable<IWrongHandler>);

class Swatch : public Subscribes<IStarsHandler, IColorHandler>, public IPlainInterface {
  public:
    void OnChange(int) override {}
    void ChangeColor(float) override {}
    void Unrelated() override {}
};

class RoundSwatch : public Swatch {};

class Bystander : public Subscribes<> {};

TEST(EventBusHelper, ListsTheDeclaredHandlerInterfacesInOrderAndNothingElse) {
    Swatch swatch;
    const std::vector<std::type_index> expected{typeid(IStarsHandler), typeid(IColorHandler)};
    EXPECT_EQ(EventBusHelper::GetSubscriberTypes(&swatch), expected);

    RoundSwatch inherited;
    EXPECT_EQ(EventBusHelper::GetSubscriberTypes(&inherited), expected);

    Bystander bystander;
    EXPECT_TRUE(EventBusHelper::GetSubscriberTypes(&bystander).empty());
}

TEST(EventBusHelper, WorksOutEachConcreteClassOnceAndServesTheSameList) {
    Swatch first, second;
    RoundSwatch round;
    IGlobalSubscriber* asSubscriber = &second;

    const auto& firstList = EventBusHelper::GetSubscriberTypes(&first);
    EXPECT_EQ(&EventBusHelper::GetSubscriberTypes(asSubscriber), &firstList);
    EXPECT_NE(&EventBusHelper::GetSubscriberTypes(&round), &firstList);
}

} // namespace
