/*
 * Sorts a command's arguments into flags, values and operands in one pass from left to right,
 * guided by the option table the caller passes. Both spellings of an option are stored under its
 * long name, so commands look up one key. The first mistake ends the pass and is returned as text
 * in error; nothing is printed here.
 */
#include "ArgParser.h"

namespace {

const OptionSpec* FindLong(const std::vector<OptionSpec>& specs, const std::string& name) {
    for (const OptionSpec& s : specs) {
        if (name == s.name) {
            return &s;
        }
    }
    return nullptr;
}

const OptionSpec* FindShort(const std::vector<OptionSpec>& specs, char letter) {
    for (const OptionSpec& s : specs) {
        if (s.letter != 0 && s.letter == letter) {
            return &s;
        }
    }
    return nullptr;
}

} // namespace

ParsedArgs ParseArgs(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs) {
    ParsedArgs parsed;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
        const std::string& a = args[i];
        // An empty argument is an operand as well, and the size test guarantees that a[1] exists
        // below.
        if (optionsEnded || a.size() < 2 || a[0] != '-') {
            parsed.operands.push_back(a); // "-" alone is an operand too
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        if (a == "--help" || a == "-h") {
            parsed.help = true;
            continue;
        }
        const OptionSpec* option = nullptr;
        std::string value;
        bool inlineValue = false;
        std::string shown = a;
        if (a[1] == '-') {
            std::string name = a.substr(2);
            // Split at the first '=', so "--output=a=b.zip" gives the name "output" and the value
            // "a=b.zip".
            size_t eq = name.find('=');
            if (eq != std::string::npos) {
                value = name.substr(eq + 1);
                name = name.substr(0, eq);
                inlineValue = true;
                shown = "--" + name;
            }
            option = FindLong(specs, name);
        } else {
            // Whatever follows the letter is its value: "-oa.zip" means "a.zip". Short flags
            // therefore cannot be bundled; "-fv" fails with "option -f takes no value".
            option = FindShort(specs, a[1]);
            shown = a.substr(0, 2);
            if (a.size() > 2) {
                value = a.substr(2);
                inlineValue = true;
            }
        }
        if (!option) {
            parsed.error = "unknown option " + shown;
        } else if (option->takesValue && !inlineValue) {
            if (i + 1 >= args.size()) {
                parsed.error = "option " + shown + " needs a value";
            } else {
                // The next argument is taken whatever it looks like, so "-o --force" makes
                // "--force" the value. A repeated option keeps its last value.
                parsed.values[option->name] = args[++i];
            }
        } else if (option->takesValue) {
            parsed.values[option->name] = value;
        } else if (inlineValue) {
            parsed.error = "option " + shown + " takes no value";
        } else {
            parsed.flags.insert(option->name);
        }
    }
    return parsed;
}
