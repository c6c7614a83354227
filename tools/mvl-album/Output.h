#pragma once
// Where a command's texts go. The console forms print UTF-8 in the
// terminal's encoding; tests collect them.
#include <string>

class Output {
public:
    virtual ~Output() = default;
    // Reports and messages for people: converted to the terminal's encoding.
    virtual void Out(const std::string& utf8) = 0;
    // JSON for scripts: always UTF-8, as JSON is defined.
    virtual void Json(const std::string& utf8) = 0;
    // Errors and notes on standard error, in the terminal's encoding.
    virtual void Err(const std::string& utf8) = 0;
};

class StringOutput : public Output {
public:
    void Out(const std::string& utf8) override { out += utf8; }
    void Json(const std::string& utf8) override { out += utf8; }
    void Err(const std::string& utf8) override { err += utf8; }
    std::string out;
    std::string err;
};

// Standard output and standard error of the process.
class ConsoleOutput : public Output {
public:
    ConsoleOutput();
    void Out(const std::string& utf8) override;
    void Json(const std::string& utf8) override;
    void Err(const std::string& utf8) override;
};
