/*
 * Turns the argument list into one command run and its exit code. A single table holds each
 * command's name, texts, options and function, and lookup, parsing and most of the help are driven
 * from it. RunTool deals with the global requests first, then finds the command, parses the
 * remaining arguments against that command's options, and calls its function. Usage mistakes go to
 * the error output and end in kExitUsage, while help that was asked for goes to the normal output
 * and ends in kExitOk.
 */
#include "CommandLine.h"

#include "Commands.h"
#include "ExitCodes.h"

// The extern declaration in the header gives this constant external linkage; a namespace-scope
// const would otherwise be private to this file.
const char kToolVersion[] = "mvl-album 1.1";

namespace {

// The options list is what ParseArgs accepts for the command. The run function finds the results
// under the same long names, so renaming an option here means changing the lookups in the command
// too.
struct Command {
    const char* name;
    const char* synopsis;
    const char* help; // what follows the synopsis in `help COMMAND`
    std::vector<OptionSpec> options;
    int (*run)(const ParsedArgs&, Output&);
};

// The order here is the order of the usage lines. A new entry is found, parsed and given its own
// help page without further code, but the help text has to be kept in step with the options by
// hand.
const Command kCommands[] = {
    {"info",
     "info [--json] [--verbose] FILE...",
     "Lists each archive's tracks as the plug-in sees them: number, time, start,\n"
     "sampling rate, bit rate, where the time comes from, artist - title.\n"
     "  --json     one JSON object per archive (an array for several), in UTF-8\n"
     "  --verbose  every stored entry and each track's details\n",
     {{"json", 0, false}, {"verbose", 'v', false}},
     RunInfo},
    {"check",
     "check [--json] FILE...",
     "Says whether each archive plays as an album in the plug-in, what will go\n"
     "wrong for the listener, and which command mends it.\n"
     "  --json     one JSON object per archive (an array for several), in UTF-8\n"
     "Exit: 0 an album without problems, 1 an album with warnings, 2 no album.\n",
     {{"json", 0, false}},
     RunCheck},
    {"make",
     "make [-o ALBUM.zip] [--cover IMAGE] [--force] [--rename] (DIR | FILE.mp3...)",
     "Makes an album archive of the MP3 files in DIR (or the files given):\n"
     "ordered by their tags' disc and track numbers when every track has one,\n"
     "else by name in natural order; every member stored, named in code page\n"
     "932; the cover (--cover, else cover.*, folder.* or front.* in DIR, JPEG\n"
     "or BMP) last. Every track is analysed as the plug-in will before writing.\n"
     "  -o, --output FILE  the archive (default: DIR's name + \".zip\" beside DIR)\n"
     "  --cover IMAGE      the cover picture, a JPEG or BMP file\n"
     "  --force            replace an existing archive\n"
     "  --rename           name a track whose file name the code page cannot hold\n"
     "                     after its title (else its number)\n"
     "  --codepage N       the ANSI code page where the album is played (932)\n",
     {{"output", 'o', true},
      {"cover", 0, true},
      {"force", 'f', false},
      {"rename", 0, false},
      {"codepage", 0, true}},
     RunMake},
    {"fix",
     "fix IN.zip [-o OUT.zip] [--force] [--sort] [--rename]",
     "Rewrites any ZIP archive so that it plays as an album: members inflated\n"
     "and stored, names converted to code page 932 (folders dropped), data\n"
     "descriptors and extra fields dropped, MP3 members first in archive order,\n"
     "the picture last, other members dropped with a note. CRCs are checked.\n"
     "  -o, --output FILE  the mended archive (default: IN's name + \"-album.zip\")\n"
     "  --force            replace an existing file (IN itself only when -o names it)\n"
     "  --sort             order the tracks as make does (tags, else names)\n"
     "  --rename           name a track whose name the code page cannot hold\n"
     "                     after its title (else its number)\n"
     "  --codepage N       the ANSI code page where the album is played (932)\n",
     {{"output", 'o', true},
      {"force", 'f', false},
      {"sort", 0, false},
      {"rename", 0, false},
      {"codepage", 0, true}},
     RunFix},
};

// Names must match exactly, letter case included. The pointer leads into the static table, so it
// stays valid while the tool runs; null means there is no such command.
const Command* FindCommand(const std::string& name) {
    for (const Command& c : kCommands) {
        if (name == c.name) {
            return &c;
        }
    }
    return nullptr;
}

std::string Usage() {
    std::string text = "usage: mvl-album COMMAND [OPTIONS] ARGUMENTS\n";
    for (const Command& c : kCommands) {
        text += std::string("       mvl-album ") + c.synopsis + "\n";
    }
    text += "       mvl-album help [COMMAND] | --help | --version\n";
    return text;
}

// The usage part follows the table, but the one-line descriptions and the exit codes are fixed
// text, to be edited when a command or a code changes.
std::string Overview() {
    return Usage() + "\n"
                     "  info   list an archive's tracks as the plug-in sees them\n"
                     "  check  say whether an archive plays as an album, and what goes wrong\n"
                     "  make   make an album archive from a folder of MP3 files\n"
                     "  fix    mend an archive from elsewhere so that it plays as an album\n"
                     "\n"
                     "Exit codes: 0 fine, 1 warnings, 2 will not play as an album, 64 bad usage,\n"
                     "66 an input cannot be read, 73 the output cannot be written.\n"
                     "'mvl-album help COMMAND' tells more about each command.\n";
}

std::string CommandHelp(const Command& c) {
    return std::string("usage: mvl-album ") + c.synopsis + "\n\n" + c.help;
}

// With a command, just its own synopsis is shown; with null, that of the whole tool. It returns
// kExitUsage so that callers can report and leave in one statement.
int UsageError(Output& out, const std::string& message, const Command* command) {
    out.Err("mvl-album: " + message + "\n");
    out.Err(command ? std::string("usage: mvl-album ") + command->synopsis + "\n" +
                          "Try 'mvl-album help " + command->name + "'.\n"
                    : Usage() + "Try 'mvl-album --help'.\n");
    return kExitUsage;
}

} // namespace

int RunTool(const std::vector<std::string>& args, Output& out) {
    if (args.empty()) {
        return UsageError(out, "no command given", nullptr);
    }
    const std::string& first = args[0];
    // These requests are recognised only as the first argument. "info --version" goes to the
    // option parser instead, which rejects it as unknown.
    if (first == "--help" || first == "-h") {
        out.Out(Overview());
        return kExitOk;
    }
    if (first == "--version") {
        out.Out(std::string(kToolVersion) + "\n");
        return kExitOk;
    }
    if (first == "help") {
        if (args.size() == 1) {
            out.Out(Overview());
            return kExitOk;
        }
        const Command* c = FindCommand(args[1]);
        // An unknown name is reported before surplus arguments: "help nosuch info" complains about
        // "nosuch", "help info check" about the count.
        if (!c || args.size() > 2) {
            return UsageError(out, c ? "help takes one command" : "no command '" + args[1] + "'",
                              nullptr);
        }
        out.Out(CommandHelp(*c));
        return kExitOk;
    }
    const Command* command = FindCommand(first);
    if (!command) {
        return UsageError(out, "no command '" + first + "'", nullptr);
    }
    // The command's name is left out, so the operands hold nothing but what the command works on.
    ParsedArgs parsed =
        ParseArgs(std::vector<std::string>(args.begin() + 1, args.end()), command->options);
    // Help wins over an error found after it, but parsing stops at the first error: "make --help
    // --bogus" prints the help, while "make --bogus --help" is a usage error.
    if (parsed.help) {
        out.Out(CommandHelp(*command));
        return kExitOk;
    }
    if (!parsed.error.empty()) {
        return UsageError(out, parsed.error, command);
    }
    // Commands can rely on at least one operand, as RunFix does after checking its own count.
    if (parsed.operands.empty()) {
        return UsageError(out, std::string(command->name) + " needs a file", command);
    }
    int result = command->run(parsed, out);
    // Only the hint is added here; printing the full usage as well would bury the command's own
    // message.
    if (result == kExitUsage) {
        // The command said what is wrong.
        out.Err(std::string("Try 'mvl-album help ") + command->name + "'.\n");
    }
    return result;
}
