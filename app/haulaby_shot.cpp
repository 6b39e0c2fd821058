// A picture of one moment of a game: plays a replay script on the virtual machine and writes one of
// its transcript's screens as the PC's VGA text mode shows it, as a PNG.
#include <getopt.h>
#include <png.h>
#include <sys/stat.h>

#include <charconv>
#include <csetjmp>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/refused_option.hpp"
#include "console/screen.hpp"
#include "flow/play_game.hpp"
#include "frontends/text_mode/frame_geometry.hpp"
#include "frontends/text_mode/screen_picture.hpp"
#include "pc/icon_image.hpp"
#include "pc/pixel_layout.hpp"
#include "pc/rasteriser.hpp"
#include "pc/vga_palette.hpp"
#include "replay/script_feed.hpp"
#include "replay/script_file.hpp"
#include "replay/script_reader.hpp"
#include "replay/shown_text.hpp"
#include "replay/virtual_machine.hpp"

namespace {

constexpr int kWritten = 0;
constexpr int kWriteFailed = 1;
constexpr int kUnusable = 2;

constexpr const char* kUsage = "Usage: haulaby-shot SCRIPT OUT.png [--screen N] [--icon SIZE]\n";
constexpr const char* kHelp =
    "Usage: haulaby-shot SCRIPT OUT.png [--screen N] [--icon SIZE]\n"
    "Play a haulaby script as haulaby-replay does and draw one screen of its transcript as the PC's\n"
    "text mode showed it, into a PNG picture.\n"
    "\n"
    "  SCRIPT       the script; standard input when it is -\n"
    "  --screen N   screen N of the transcript instead of the last one\n"
    "  --icon SIZE  a square icon of SIZE x SIZE pixels (up to 1024): the title's first letter\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n";

// The largest icon drawn: desktops ask for 512 x 512 at most.
constexpr int kLargestIcon = 1024;

struct Arguments {
  std::string script;
  std::string output;
  std::optional<int> screen;  // none: the last one
  std::optional<int> icon;    // the side of a square icon instead of the whole screen
  bool help = false;
  bool version = false;
};

std::optional<int> positiveNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

// Values past any character, so that no short option can be mistaken for a long one.
enum Option : int { kScreenOption = 256, kIconOption, kHelpOption, kVersionOption };

constexpr option kOptions[] = {
    {"screen", required_argument, nullptr, kScreenOption}, {"icon", required_argument, nullptr, kIconOption},
    {"help", no_argument, nullptr, kHelpOption},           {"version", no_argument, nullptr, kVersionOption},
    {nullptr, 0, nullptr, 0},
};

// The arguments, or why they are refused.
std::variant<Arguments, std::string> readArguments(int argc, char** argv) {
  Arguments arguments;
  opterr = 0;  // its own messages off: the refusal says what was wrong, with the usage
  for (int got; (got = getopt_long(argc, argv, ":", kOptions, nullptr)) != -1;) {
    switch (got) {
      case kScreenOption:
        if (arguments.screen) return std::string("--screen is given twice");
        arguments.screen = positiveNumber(optarg);
        if (!arguments.screen) return "--screen needs a whole number from 1 up, not '" + std::string(optarg) + "'";
        break;
      case kIconOption:
        if (arguments.icon) return std::string("--icon is given twice");
        arguments.icon = positiveNumber(optarg);
        if (!arguments.icon || *arguments.icon > kLargestIcon)
          return "--icon needs a size from 1 to " + std::to_string(kLargestIcon) + ", not '" + std::string(optarg) + "'";
        break;
      case kHelpOption: arguments.help = true; break;
      case kVersionOption: arguments.version = true; break;
      case ':': return std::string(argv[optind - 1]) + " needs a value";
      default: return haulaby::refusedOption(argv, kOptions);
    }
  }
  if (arguments.help || arguments.version) return arguments;
  if (argc - optind < 2) return std::string(argc == optind ? "a script and a picture to write are needed" : "a picture to write is needed");
  arguments.script = argv[optind++];
  arguments.output = argv[optind++];
  if (optind < argc) return "unexpected argument '" + std::string(argv[optind]) + "'";
  return arguments;
}

struct PngError {
  std::jmp_buf jump;
  std::string message;
};

void onPngError(png_structp png, png_const_charp message) {
  auto* error = static_cast<PngError*>(png_get_error_ptr(png));
  error->message = message;
  std::longjmp(error->jump, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// What a PNG holds: its size and its rows of 8-bit red, green and blue. Scaling mixes colours, so
// every picture is true-colour.
struct PngPicture {
  int width = 0;
  int height = 0;
  std::vector<std::vector<png_byte>> rows;
};

// The screen as the window shows it at its first size: the frame at the 4:3 shape of the PC's monitor,
// 736 x 552 pixels, at the moment at which the cursor and blinking text are visible.
PngPicture screenPicture(haulaby::ScreenPicture& screen) {
  using haulaby::pc::Rasteriser;
  const int width = Rasteriser::kWidth;
  const int height = haulaby::frameHeightFor(width);
  screen.resize(width, height);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  screen.render(0.0, pixels.data(), width);
  PngPicture picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    std::vector<png_byte>& row = picture.rows.emplace_back();
    for (int x = 0; x < width; ++x) {
      const haulaby::pc::Rgba p = haulaby::pc::colourOf(pixels[static_cast<std::size_t>(y) * width + x], screen.layout());
      row.insert(row.end(), {p.red, p.green, p.blue});
    }
  }
  return picture;
}

// The icon of the title screen: the first letter of the logo (rows 5 to 14, columns 3 to 12) with
// the blank column on either side, on a square of the screen's blue, at `size` pixels.
PngPicture titleIcon(const haulaby::pc::Rasteriser& frame, int size) {
  using haulaby::pc::Rasteriser;
  constexpr int kCellWidth = Rasteriser::kCellWidth;
  constexpr int kCellHeight = Rasteriser::kCellHeight;
  const haulaby::pc::Rect letter{Rasteriser::kBorder + 1 * kCellWidth, Rasteriser::kBorder + 4 * kCellHeight,
                                 12 * kCellWidth, 10 * kCellHeight};
  // The background beside the letter, at the middle of the blank cell left of it.
  const haulaby::pc::Rgba blue = frame.pixel(letter.x + kCellWidth / 2, letter.y + kCellHeight / 2);
  const haulaby::pc::Image icon = haulaby::pc::scaledTo(haulaby::pc::squareOf(frame, letter, blue), size);
  PngPicture picture{size, size, {}};
  for (int y = 0; y < size; ++y) {
    std::vector<png_byte>& row = picture.rows.emplace_back();
    for (int x = 0; x < size; ++x) {
      const haulaby::pc::Rgba& p = icon.at(x, y);
      row.insert(row.end(), {p.red, p.green, p.blue});
    }
  }
  return picture;
}

// Writes the picture; the message says what failed, empty when the file is written.
std::string writePng(const std::string& path, PngPicture picture) {
  std::vector<png_bytep> rowPointers;
  for (auto& row : picture.rows) rowPointers.push_back(row.data());

  // A failed picture is removed only when this run made the file: what was there before (a device
  // such as /dev/full, a file the user points at) stays.
  struct stat before {};
  const bool created = ::stat(path.c_str(), &before) != 0;
  const auto removeMade = [&] {
    if (created) std::remove(path.c_str());
  };
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return "cannot create '" + path + "'";
  PngError error;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onPngError, onPngWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    std::fclose(file);
    removeMade();
    return "out of memory";
  }
  // libpng reports errors by a long jump here; nothing with a destructor is created between the
  // setjmp and the calls that may jump.
  if (setjmp(error.jump) != 0) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    removeMade();
    return "cannot write '" + path + "': " + error.message;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
               8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rowPointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
  if (std::fclose(file) != 0 || !flushed) {
    removeMade();
    return "cannot write '" + path + "'";
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const auto read = readArguments(argc, argv);
  if (const auto* refusal = std::get_if<std::string>(&read)) {
    std::cerr << "haulaby-shot: " << haulaby::shownText(*refusal) << '\n' << kUsage << "Try 'haulaby-shot --help' for more.\n";
    return kUnusable;
  }
  const Arguments* arguments = &std::get<Arguments>(read);
  if (arguments->help || arguments->version) {
    std::cout << (arguments->help ? kHelp : "haulaby-shot " HAULABY_VERSION "\n") << std::flush;
    return std::cout ? kWritten : kWriteFailed;
  }

  auto opened = haulaby::ScriptFile::open(arguments->script);
  if (const auto* error = std::get_if<haulaby::ScriptFileError>(&opened)) {
    std::cerr << "haulaby-shot: " << haulaby::shownText(error->message) << '\n';
    return kUnusable;
  }
  haulaby::ScriptReader reader(std::get<std::unique_ptr<haulaby::ScriptFile>>(opened)->play());

  // The transcript itself is not wanted, only the screen it writes as number N (or the last).
  haulaby::ScreenPicture shown;
  bool found = false;
  int screens = 0;
  std::ostream nowhere(nullptr);
  try {
    haulaby::ScriptStream stream(reader);
    haulaby::playScript(stream, nowhere, haulaby::playGame,
                        [&](int number, const haulaby::Screen& screen, haulaby::CursorShape cursor) {
                          screens = number;
                          if (arguments->screen && *arguments->screen != number) return;
                          shown.show(screen, cursor);
                          found = true;
                        });
  } catch (const std::exception& fault) {
    std::cerr << "haulaby-shot: internal fault: " << haulaby::shownText(fault.what()) << '\n';
    return kWriteFailed;
  }
  if (!found) {
    std::cerr << "haulaby-shot: there is no screen " << *arguments->screen << "; the transcript has " << screens
              << (screens == 1 ? " screen\n" : " screens\n");
    return kUnusable;
  }

  PngPicture picture = screenPicture(shown);
  if (arguments->icon) picture = titleIcon(shown.frame(), *arguments->icon);
  if (const std::string failure = writePng(arguments->output, std::move(picture)); !failure.empty()) {
    std::cerr << "haulaby-shot: " << haulaby::shownText(failure) << '\n';
    return kWriteFailed;
  }
  return kWritten;
}
