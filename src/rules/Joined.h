#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// The pieces one after the other, as one text: the launcher's messages are made of many, and one
// call for all of them is far less code in the exe than a chain of additions.
std::string Joined(std::initializer_list<std::string_view> pieces);
