#pragma once

#include <cstdint>
#include <deque>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>

namespace plat::fake {

// A recorded call's name: one shared string per distinct name, so a call
// costs a pointer, and equal names compare by it. Reads as the string.
class CallName {
public:
    CallName(const std::string* text, std::uint32_t id) : text_(text), id_(id) {}

    const std::string& str() const { return *text_; }
    operator const std::string&() const { return *text_; }
    // Its place in the table that made it, for counting by name.
    std::uint32_t id() const { return id_; }

    friend bool operator==(const CallName& a, const CallName& b) { return a.text_ == b.text_; }
    friend bool operator==(const CallName& a, std::string_view b) { return *a.text_ == b; }
    friend std::string operator+(const CallName& a, std::string_view b) { return *a.text_ + std::string(b); }
    friend std::ostream& operator<<(std::ostream& out, const CallName& name) { return out << *name.text_; }

private:
    const std::string* text_;
    std::uint32_t id_;
};

// The names a log has seen; each is stored once and never moves.
class CallNames {
public:
    CallNames() = default;
    CallNames(const CallNames&) = delete;
    CallNames& operator=(const CallNames&) = delete;

    CallName intern(std::string_view name);
    // The name if it was ever seen.
    const CallName* find(std::string_view name) const;
    std::size_t size() const { return texts_.size(); }

private:
    std::deque<std::string> texts_;
    std::deque<CallName> names_;
    std::unordered_map<std::string_view, std::uint32_t> ids_;
};

}  // namespace plat::fake
