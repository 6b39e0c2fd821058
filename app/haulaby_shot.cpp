// A picture of one moment of a game: plays a replay script on the virtual machine and writes one of
// its transcript's screens as the PC's VGA text mode shows it, as a PNG.
#include <png.h>

#include <charconv>
#include <csetjmp>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/screen.hpp"
#include "flow/play_game.hpp"
#include "frontends/text_mode/frame_geometry.hpp"
#include "frontends/text_mode/screen_picture.hpp"
#include "pc/icon_image.hpp"
#include "pc/pixel_layout.hpp"
#include "pc/rasteriser.hpp"
#include "pc/vga_palette.hpp"
#include "replay/script.hpp"
#include "replay/virtual_machine.hpp"

namespace {

constexpr int kWritten = 0;
constexpr int kWriteFailed = 1;
constexpr int kUnusable = 2;

constexpr const char* kUsage = "haulaby-shot: usage: haulaby-shot SCRIPT OUT.png [--screen N] [--icon SIZE]\n";

// The largest icon drawn: desktops ask for 512 x 512 at most.
constexpr int kLargestIcon = 1024;

struct Arguments {
  std::string script;
  std::string output;
  std::optional<int> screen;  // none: the last one
  std::optional<int> icon;    // the side of a square icon instead of the whole screen
};

std::optional<int> positiveNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

std::optional<Arguments> readArguments(int argc, char** argv) {
  Arguments arguments;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--screen") {
      if (i + 1 >= argc || arguments.screen) return std::nullopt;
      arguments.screen = positiveNumber(argv[++i]);
      if (!arguments.screen) return std::nullopt;
    } else if (argument == "--icon") {
      if (i + 1 >= argc || arguments.icon) return std::nullopt;
      arguments.icon = positiveNumber(argv[++i]);
      if (!arguments.icon || *arguments.icon > kLargestIcon) return std::nullopt;
    } else {
      positional.emplace_back(argument);
    }
  }
  if (positional.size() != 2) return std::nullopt;
  arguments.script = positional[0];
  arguments.output = positional[1];
  return arguments;
}

bool readAll(std::istream& in, std::string& text) {
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return !in.bad();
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

  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return "cannot create '" + path + "'";
  PngError error;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onPngError, onPngWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    std::fclose(file);
    std::remove(path.c_str());
    return "out of memory";
  }
  // libpng reports errors by a long jump here; nothing with a destructor is created between the
  // setjmp and the calls that may jump.
  if (setjmp(error.jump) != 0) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    std::remove(path.c_str());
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
    std::remove(path.c_str());
    return "cannot write '" + path + "'";
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Arguments> arguments = readArguments(argc, argv);
  if (!arguments) {
    std::cerr << kUsage;
    return kUnusable;
  }

  std::string text;
  if (arguments->script == "-") {
    if (!readAll(std::cin, text)) {
      std::cerr << "haulaby-shot: cannot read the script from standard input\n";
      return kUnusable;
    }
  } else {
    std::ifstream file(arguments->script, std::ios::binary);
    if (!file || !readAll(file, text)) {
      std::cerr << "haulaby-shot: cannot read '" << arguments->script << "'\n";
      return kUnusable;
    }
  }
  auto reading = haulaby::readScript(text);
  if (const auto* error = std::get_if<haulaby::ScriptError>(&reading)) {
    std::cerr << "haulaby-shot: line " << error->line << ": " << error->message << '\n';
    return kUnusable;
  }

  // The transcript itself is not wanted, only the screen it writes as number N (or the last).
  haulaby::ScreenPicture shown;
  bool found = false;
  int screens = 0;
  std::ostream nowhere(nullptr);
  try {
    haulaby::playScript(std::get<haulaby::Script>(reading), nowhere, haulaby::playGame,
                        [&](int number, const haulaby::Screen& screen, haulaby::CursorShape cursor) {
                          screens = number;
                          if (arguments->screen && *arguments->screen != number) return;
                          shown.show(screen, cursor);
                          found = true;
                        });
  } catch (const std::exception& fault) {
    std::cerr << "haulaby-shot: internal fault: " << fault.what() << '\n';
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
    std::cerr << "haulaby-shot: " << failure << '\n';
    return kWriteFailed;
  }
  return kWritten;
}
