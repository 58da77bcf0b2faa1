/*
 * Keeps a list of pictures that one background thread reads in turn. Start replaces the list and
 * wakes the thread; Run decodes each picture with the lock released and then publishes the result;
 * the Take methods hand results over and drop their entries. An entry goes from Waiting to Reading
 * to Read, and all of this is guarded by one mutex, with one condition variable for both sides.
 */
#include "platform/render/read_ahead.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <new>
#include <thread>

#include "platform/render/image_file.h"

namespace kv {
namespace {

enum class Stage { Waiting, Reading, Read };

struct Entry {
  Sprite picture;  // Holds the picture, whose address is the entry's key.
  Stage stage = Stage::Waiting;
  bool forgotten = false;  // Dropped once it has been read.
  // Still empty at stage Read when the file could not be read, which tells the taker to read it.
  std::shared_ptr<const Bitmap> pixels;
  Texture form;  // What it is made into once read; not made when its extent is 0.
  std::shared_ptr<const Bitmap> made;
};

bool IsMadeAhead(const Texture& form) {
  return form.extent != glm::ivec2(0);
}

// One reader for the whole process, so that a screen's pictures take one core and not several.
class Reader {
public:
  // The flag is set under the lock, so the reader cannot miss it between its test and its wait. A
  // picture being read is finished first; those still queued are left.
  ~Reader() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void Start(const std::vector<Texture>& textures) {
    StartImageDecoding();
    {
      const std::lock_guard lock(mutex_);
      // Before anything is listed, so that nothing waits on a reader that could not be started.
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
      // Leaves at most the entry being read, which the loop below takes up again if it is named.
      DropAllLocked();
      for (const Texture& texture : textures) {
        const Sprite& picture = texture.picture;
        if (!picture || picture->pixels) continue;
        // One that is there already, being read for an earlier list or named twice, is kept.
        if (const auto found = entries_.find(picture.get()); found != entries_.end()) {
          // It keeps the form it was first listed with, so TakeMade finds nothing for a different
          // one.
          found->second.forgotten = false;
          continue;
        }
        entries_.emplace(picture.get(), Entry{.picture = picture, .form = texture});
        queue_.push_back(picture.get());
      }
    }
    // Wakes the reader for the new queue, and also takers whose entries were just dropped, who
    // would otherwise go on waiting.
    changed_.notify_all();
  }

  std::shared_ptr<const Bitmap> Take(const Picture& picture) {
    std::unique_lock lock(mutex_);
    // The entry is looked up afresh at each wake, since another thread may have removed it
    // meanwhile.
    changed_.wait(lock, [&] {
      const auto found = entries_.find(&picture);
      return found == entries_.end() || found->second.stage == Stage::Read ||
             found->second.forgotten;
    });
    const auto found = entries_.find(&picture);
    if (found == entries_.end() || found->second.forgotten) return nullptr;
    std::shared_ptr<const Bitmap> pixels = std::move(found->second.pixels);
    entries_.erase(found);
    return pixels;
  }

  std::shared_ptr<const Bitmap> TakeMade(const Texture& texture) {
    std::unique_lock lock(mutex_);
    // Gives the entry only if it is being made in exactly this form. It is asked again after the
    // wait, as the list can change during it.
    const auto wanted = [&] {
      const auto found = entries_.find(texture.picture.get());
      return found != entries_.end() && !found->second.forgotten && IsMadeAhead(texture) &&
                     found->second.form == texture
                 ? found
                 : entries_.end();
    };
    changed_.wait(lock, [&] {
      const auto found = wanted();
      return found == entries_.end() || found->second.stage == Stage::Read;
    });
    const auto found = wanted();
    // Without a made form the entry stays, so that Take can still hand over the plain pixels.
    if (found == entries_.end() || !found->second.made) return nullptr;
    std::shared_ptr<const Bitmap> made = std::move(found->second.made);
    entries_.erase(found);
    return made;
  }

  // The lock is held while `wanted` runs, so it must not call back into ReadAhead. Entries whose
  // reading failed are passed over and stay on the list.
  std::optional<std::pair<Sprite, std::shared_ptr<const Bitmap>>> TakeAnyRead(
      const std::function<bool(const Picture&)>& wanted) {
    const std::lock_guard lock(mutex_);
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      Entry& found = entry->second;
      if (found.stage != Stage::Read || found.forgotten || !found.pixels ||
          !wanted(*found.picture)) {
        continue;
      }
      auto taken = std::make_pair(std::move(found.picture), std::move(found.pixels));
      entries_.erase(entry);
      return taken;
    }
    return std::nullopt;
  }

private:
  // The caller holds the lock. An entry being read is only marked, because Run looks it up again
  // when it finishes.
  void DropAllLocked() {
    queue_.clear();
    for (auto entry = entries_.begin(); entry != entries_.end();) {
      entry->second.forgotten = true;
      entry = entry->second.stage == Stage::Reading ? std::next(entry) : entries_.erase(entry);
    }
  }

  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      const Picture* key = queue_.front();
      queue_.pop_front();
      // Each queued key has an entry: the queue is cleared along with the entries, and takers
      // remove only those already read.
      Entry& entry = entries_.at(key);
      entry.stage = Stage::Reading;
      // Copies, so that reading needs no access to the entry while the lock is released and others
      // may change it.
      const Sprite picture = entry.picture;
      const Texture form = entry.form;
      lock.unlock();
      std::shared_ptr<const Bitmap> pixels;
      std::shared_ptr<const Bitmap> made;
      // Short of memory, the picture is left for whoever draws it to read.
      try {
        if (std::optional<Bitmap> bitmap = ReadImage(PictureFile(*picture))) {
          pixels = std::make_shared<const Bitmap>(std::move(*bitmap));
          if (IsMadeAhead(form)) made = form.MakePixelsFrom(pixels);
        }
      } catch (const std::bad_alloc&) {
        // Both are given up, even if only the made form ran out of memory. The entry still becomes
        // Read, so no taker waits forever.
        pixels = nullptr;
        made = nullptr;
      }
      lock.lock();
      // Only the reader removes an entry that is being read, so it is still there.
      Entry& done = entries_.at(key);
      // Judged only now, since Start may have dropped the entry, or dropped and relisted it,
      // during the reading.
      if (done.forgotten) {
        entries_.erase(key);
      } else {
        done.stage = Stage::Read;
        done.pixels = std::move(pixels);
        done.made = std::move(made);
      }
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  // Shared by the reader and the takers, so it is signalled with notify_all; waking just one could
  // pick the wrong side.
  std::condition_variable changed_;
  std::map<const Picture*, Entry> entries_;
  std::deque<const Picture*> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

// Made on first use and destroyed at exit, when its destructor joins the thread.
Reader& TheReader() {
  static Reader reader;
  return reader;
}

}  // namespace

void ReadAhead::Start(const std::vector<Sprite>& pictures) {
  std::vector<Texture> textures;
  textures.reserve(pictures.size());
  for (const Sprite& picture : pictures) textures.push_back({.picture = picture});
  TheReader().Start(textures);
}

void ReadAhead::Start(const std::vector<Texture>& textures) {
  TheReader().Start(textures);
}

std::shared_ptr<const Bitmap> ReadAhead::Take(const Picture& picture) {
  return TheReader().Take(picture);
}

std::shared_ptr<const Bitmap> ReadAhead::TakeMade(const Texture& texture) {
  return TheReader().TakeMade(texture);
}

std::optional<std::pair<Sprite, std::shared_ptr<const Bitmap>>> ReadAhead::TakeAnyRead(
    const std::function<bool(const Picture&)>& wanted) {
  return TheReader().TakeAnyRead(wanted);
}

}  // namespace kv
