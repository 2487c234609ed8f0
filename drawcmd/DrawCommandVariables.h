#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ds {

// The values a program-built command string may name with "=" and X. Binding
// a variable returns the three reference bytes to splice into the string: a
// type byte, then the slot number, low byte first. Only strings the program
// executes together with this table may use references; text from files never
// reaches the table, so a reference written in a file cannot be followed.
//
// The table keeps pointers: bound variables must outlive the executions that
// use them. Binding the same variable again reuses its slot.
class DrawCommandVariables {
public:
    enum class Type : std::uint8_t { Integer = 2, String = 3, Single = 4, Double = 8 };

    std::string integer(const int& variable);
    std::string number(const float& variable);
    std::string number(const double& variable);
    // A string whose text came from outside (a font file): executing it
    // through X runs its commands, but references inside it are refused.
    std::string fileText(const std::string& variable);
    // A string the program built itself; it may use references in turn.
    std::string programText(const std::string& variable);

    struct Entry {
        Type type;
        const void* variable;
        bool mayReference;  // strings only
    };
    // The entry a reference names, or nullptr when the slot is unbound or
    // holds another type than the reference's type byte says.
    const Entry* find(std::uint8_t typeByte, std::uint16_t slot) const;

    // The value a reference after "=" names: an integer variable as it
    // stands, a single or double number rounded to the nearest integer.
    // Error 13 when it names a string or nothing bound.
    int numberAt(std::string_view reference) const;
    // The string a reference after X names; error 13 when it is not one.
    const Entry& stringAt(std::string_view reference) const;

    static constexpr std::size_t kReferenceBytes = 3;

private:
    std::string bind(Type type, const void* variable, bool mayReference);
    std::vector<Entry> entries_;
    std::unordered_map<const void*, std::uint16_t> slotOfVariable_;
};

}  // namespace ds
