#include "platform/core/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tt {

void JsonWriter::Separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

JsonWriter& JsonWriter::BeginObject() {
    Separate();
    out_ += '{';
    first_.push_back(true);
    return *this;
}
JsonWriter& JsonWriter::EndObject() {
    out_ += '}';
    first_.pop_back();
    return *this;
}
JsonWriter& JsonWriter::BeginArray() {
    Separate();
    out_ += '[';
    first_.push_back(true);
    return *this;
}
JsonWriter& JsonWriter::EndArray() {
    out_ += ']';
    first_.pop_back();
    return *this;
}
JsonWriter& JsonWriter::Key(std::string_view key) {
    Separate();
    out_ += '"';
    out_ += Escape(key);
    out_ += "\":";
    afterKey_ = true;
    return *this;
}
JsonWriter& JsonWriter::Value(std::string_view text) {
    Separate();
    out_ += '"';
    out_ += Escape(text);
    out_ += '"';
    return *this;
}
JsonWriter& JsonWriter::Value(double number) {
    Separate();
    if (!std::isfinite(number)) {
        out_ += "null";
        return *this;
    }
    // The shortest text that reads back as the same value. Most numbers here are floats
    // widened to double; printed as floats they stay short ("0.3", not "0.30000001192092896").
    char buf[32];
    const float narrow = static_cast<float>(number);
    const bool isFloat = static_cast<double>(narrow) == number;
    auto [end, ec] = isFloat ? std::to_chars(buf, buf + sizeof buf, narrow) : std::to_chars(buf, buf + sizeof buf, number);
    out_.append(buf, ec == std::errc() ? end : buf);
    return *this;
}
JsonWriter& JsonWriter::Value(int number) {
    Separate();
    out_ += std::to_string(number);
    return *this;
}
JsonWriter& JsonWriter::Value(bool flag) {
    Separate();
    out_ += flag ? "true" : "false";
    return *this;
}
JsonWriter& JsonWriter::Null() {
    Separate();
    out_ += "null";
    return *this;
}
JsonWriter& JsonWriter::Raw(std::string_view json) {
    Separate();
    out_ += json;
    return *this;
}

std::string JsonWriter::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    return out;
}

}  // namespace tt
