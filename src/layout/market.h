// A station's market, with its items and orders.
#pragma once

#include "layout/field.h"

namespace voidharbor::layout {

namespace marketplace {
inline constexpr ClassName class_name{"st.Marketplace"};
inline constexpr Field<Pointer> parent_state{0x50};  // the station, for a live market
inline constexpr Field<Pointer> database_object{0x58};
inline constexpr Field<Pointer> database_key{0x60};
inline constexpr Field<std::uint32_t> database_flags{0x68};
inline constexpr Field<Pointer> orders{
    0x70};  // ArrayObj of buckets, each an ArrayObj of the orders for one item
inline constexpr Field<Pointer> item_index{
    0x78};  // Int64Map whose values are ArrayObj of market items
inline constexpr Field<std::int32_t> order_uid{0x80};

inline constexpr Window own_fields{0x50, 0x48};
}  // namespace marketplace

namespace market_item {
inline constexpr ClassName class_name{"st.MarketItem"};
inline constexpr Field<Pointer> item{0x08};
inline constexpr Field<std::int32_t> key{0x10};  // the index of its order bucket
inline constexpr Field<double> price{0x18};      // a moving average, in cents
inline constexpr Field<double> volume{0x20};     // a moving average
inline constexpr Field<double> last_order{0x28};
}  // namespace market_item

namespace market_order {
inline constexpr ClassName class_name{"st.MarketOrder"};
inline constexpr Field<std::int32_t> uid{0x08};
inline constexpr Field<std::int32_t> quantity{0x0C};
inline constexpr Field<std::int32_t> price{0x10};  // of one unit, in cents
inline constexpr Field<float> timeout{0x14};
inline constexpr Field<Pointer> corpo{0x18};
inline constexpr Field<Pointer> player{0x20};
}  // namespace market_order

// The trade window keeps each order that it shows in the word after its item.
namespace trade_row {
inline constexpr std::uint64_t item_before_order = 0x08;
}

}  // namespace voidharbor::layout
