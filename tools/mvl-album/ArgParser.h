#pragma once
// Options as people expect them: anywhere among the operands, "--name value"
// or "--name=value", "-o value", "--" ends the options.
#include <map>
#include <set>
#include <string>
#include <vector>

struct OptionSpec {
    const char* name; // long name without "--"
    char letter;      // short form, or 0
    bool takesValue;
};

struct ParsedArgs {
    std::set<std::string> flags;               // options without a value that were given
    std::map<std::string, std::string> values; // options with a value
    std::vector<std::string> operands;
    bool help = false; // --help or -h
    std::string error; // what is wrong with the command line, or empty

    bool Has(const std::string& name) const { return flags.count(name) || values.count(name); }
    std::string Value(const std::string& name) const {
        auto it = values.find(name);
        return it == values.end() ? std::string() : it->second;
    }
};

ParsedArgs ParseArgs(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs);
