#include "core/settings/editor_support.h"

#include <gtest/gtest.h>

TEST(DropdownList, KeepsItsOrderAsPlainObjects) {
    Sorbel::DropdownList<int> list;
    list.Add("two", 2);
    list.Add("one", 1);
    std::string seen;
    for (const auto& [name, value] : static_cast<Sorbel::DropdownList<std::any>>(list)) {
        seen += name + std::to_string(std::any_cast<int>(value));
    }
    EXPECT_EQ(seen, "two2one1");
}
