// zelk-bake ART_FOLDER OUTPUT_FOLDER: turns the SVG art into the files that engine/gfx/baked_art.h describes.
// Pixels are kept by hash in the user's cache, so no checkout draws a picture that another has drawn.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <glib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "art_library.h"
#include "engine/gfx/baked_art.h"
#include "rasteriser.h"

namespace zelk::bake {
namespace {

namespace fs = std::filesystem;
namespace baked = engine::baked;

constexpr std::chrono::days kUnusedPicturesKept{14};

// Points to a sprite in the list given to bake, which must stay alive and unmoved until the jobs
// are done.
struct Job {
    std::string fileName;
    const SpriteSource* sprite;
    int scale;

    // The number of pixels to draw: 100 by 50 at scale 2 costs 20,000.
    float cost() const { return sprite->width * sprite->height * factorOf(scale) * factorOf(scale); }
};

// Through a rename, because other builds read the cache at the same time.
void writeAtomically(const fs::path& file, const std::string& contents) {
    GError* error = nullptr;
    if (g_file_set_contents(file.c_str(), contents.data(), static_cast<gssize>(contents.size()), &error)) return;
    // Copied before the error that owns the text is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// Plans every sprite before it draws, so that jobs_ holds each distinct picture once and is
// complete when removeLeftovers uses it to decide what may go.
class Bakery {
public:
    explicit Bakery(fs::path output) : output_(std::move(output)) {
        fs::create_directories(output_);
        fs::create_directories(cache_);
    }

    bool bake(const std::vector<SpriteSource>& sprites) {
        std::string index;
        for (const SpriteSource& sprite : sprites) index += plan(sprite);
        runJobs();
        // After a failure the previous index and the pictures it names are left in place. On
        // success the index is written once the new pictures are there and before old ones are
        // removed.
        if (failed_) return false;
        writeAtomically(output_ / baked::kIndexFile, index);
        removeLeftovers();
        pruneCache();
        fmt::print("{} sprites, {} pictures drawn\n", sprites.size(), drawn_.load());
        return true;
    }

private:
    // Returns the sprite's line of the index.
    std::string plan(const SpriteSource& sprite) {
        std::vector<std::string> fileNames;
        const bool isLarge = sprite.width * sprite.height > baked::kLargeArea;
        for (int wanted = 0; wanted < baked::kScaleCount; ++wanted) {
            // With a maxScale of 1, a small sprite gets scale 1 for both 0 and 1 wanted, while a
            // large one keeps 0, the reduced scale. Names may thus repeat, but a line always has
            // kScaleCount of them.
            const int scale = std::max(std::min(wanted, sprite.maxScale), isLarge ? 0 : 1);
            const std::string& fileName = fileNames.emplace_back(pixelFileName(sprite, scale));
            // Sprites with the same text and scale have the same file name, and emplace keeps the
            // first job.
            jobs_.emplace(fileName, Job{fileName, &sprite, scale});
        }
        return fmt::format("{} {} {} {} {:d} {}\n", sprite.width, sprite.height, fmt::join(sprite.slice, " "),
                           fmt::join(fileNames, " "), sprite.batched, sprite.name);
    }

    void runJobs() {
        std::vector<Job> queue;
        for (const auto& [fileName, job] : jobs_) {
            // The name contains a hash of what is drawn, so a file that exists needs no
            // comparison.
            if (!fs::exists(output_ / fileName)) queue.push_back(job);
        }
        // Largest first, so that a long job does not start last and keep one worker busy while the
        // others idle.
        std::ranges::sort(queue, std::greater(), &Job::cost);

        std::atomic<size_t> next = 0;
        // hardware_concurrency may return 0. The workers are declared after queue and next, so
        // they are joined before either is destroyed, and all jobs have ended when this method
        // returns.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                for (size_t at = next++; at < queue.size(); at = next++) run(queue[at]);
            });
        }
    }

    void run(const Job& job) {
        // An exception that left a thread would end the program. Caught here, it marks the run as
        // failed while the other jobs go on and report their own errors.
        try {
            const fs::path cached = cache_ / job.fileName;
            if (!fs::exists(cached)) {
                writeAtomically(cached, rasterise(*job.sprite, job.scale));
                ++drawn_;
            }
            std::error_code notLinked;
            fs::create_hard_link(cached, output_ / job.fileName, notLinked);
            // Hard links fail between file systems, for one. A copy leaves the cached file with a
            // single link, so pruneCache then judges it by age alone.
            if (notLinked) fs::copy_file(cached, output_ / job.fileName);
        } catch (const std::exception& error) {
            fmt::print(stderr, "error: {} ({}): {}\n", job.sprite->file.string(), job.sprite->name, error.what());
            failed_ = true;
        }
    }

    void removeLeftovers() const {
        for (const auto& entry : fs::directory_iterator(output_)) {
            const std::string fileName = entry.path().filename().string();
            // pixelFileName puts an @ in each picture's name; files without one are not touched.
            if (fileName.find('@') != fileName.npos && !jobs_.contains(fileName)) fs::remove(entry.path());
        }
    }

    // A picture that a build folder uses has a second link.
    void pruneCache() const {
        const auto oldest = fs::file_time_type::clock::now() - kUnusedPicturesKept;
        for (const auto& entry : fs::directory_iterator(cache_)) {
            std::error_code goneAlready;
            // Another build may delete the entry at any moment. The link count then comes back as
            // the largest value, not 1, and a failed removal is ignored.
            if (entry.hard_link_count(goneAlready) == 1 && entry.last_write_time(goneAlready) < oldest)
                fs::remove(entry.path(), goneAlready);
        }
    }

    fs::path output_;
    fs::path cache_ = fs::path(g_get_user_cache_dir()) / "zelk" / "art";
    std::map<std::string, Job> jobs_;
    // Atomic, like failed_, because all workers write to it.
    std::atomic<int> drawn_ = 0;
    std::atomic<bool> failed_ = false;
};

}  // namespace
}  // namespace zelk::bake

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: zelk-bake ART_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        // canonical throws if the folder does not exist and gives an absolute path without links,
        // from which scopeOf can climb. The list is a temporary that lives until bake returns, as
        // the jobs need.
        return zelk::bake::Bakery(argv[2]).bake(zelk::bake::readSprites(std::filesystem::canonical(argv[1]))) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
