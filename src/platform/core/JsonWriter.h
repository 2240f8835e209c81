#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tt {

// Minimal streaming JSON builder for dumps and control answers (one line, no spaces).
class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& Value(std::string_view text);
    JsonWriter& Value(const char* text) { return Value(std::string_view(text)); }
    JsonWriter& Value(double number);
    JsonWriter& Value(int number);
    JsonWriter& Value(bool flag);
    JsonWriter& Null();
    JsonWriter& Raw(std::string_view json);  // an already formed value

    template <class T>
    JsonWriter& Field(std::string_view key, const T& value) {
        Key(key);
        return Value(value);
    }

    const std::string& str() const { return out_; }
    static std::string Escape(std::string_view text);

private:
    void Separate();
    std::string out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

}  // namespace tt
