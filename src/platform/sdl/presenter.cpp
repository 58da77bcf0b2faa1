#include "platform/sdl/presenter.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/base/log.h"
#include "platform/render/image_file.h"
#include "platform/render/read_ahead.h"
#include "platform/system/allocator.h"

namespace kv {
namespace {

// Enough to decode a screen's pictures quickly, few enough that not many wait in memory at once.
// Side by side, with a core left to the frame.
std::size_t Decoders() {
  constexpr unsigned kMostDecoders = 8;
  static const std::size_t count =
      std::clamp(std::thread::hardware_concurrency(), 2u, kMostDecoders + 1) - 1;
  return count;
}
// A quarter of a 1280x720 frame, which takes a few milliseconds to upload. Pictures this large are
// backdrops and scenery, drawn at their own size; smaller ones, such as boxes, are often drawn
// smaller, which is known only when they are drawn.
constexpr float kLargePicturePixels = 1280.0f * 720.0f / 4;
// A call that changes how software GL draws (its texture, blending, filter or scissor) costs its
// threads together some tens of microseconds of processor time, whatever its size, and the driver
// keeps a copy of its state for the frame; a pixel blended costs 5 to 12 ns. A cut around a
// hidden part that adds a call is worth it only where it saves more pixels than this, which drew
// the match with the least processor time, and its slowest frames sooner, of the sizes tried.
constexpr long long kSoftwareGlPixelsPerCall = 16384;

// Bytes of pictures forgotten at once after which the heap's free pages are given back: those of
// a few dozen small pictures, as a new screen, or effects that have gone, leave behind.
constexpr std::size_t kManyForgottenBytes = std::size_t{1} << 20;

// Colours are premultiplied, for which SDL has no ready-made modes.
SDL_BlendMode BlendMode(bool multiply) {
  return SDL_ComposeCustomBlendMode(multiply ? SDL_BLENDFACTOR_DST_COLOR : SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToSdl(glm::ivec2 corner, glm::ivec2 size) {
  return {corner.x, corner.y, size.x, size.y};
}

SDL_Rect ToSdl(const PixelRect& rect) {
  return ToSdl(rect.min, rect.max - rect.min);
}

// Whether the window's buffer still holds what was drawn once it has been shown, so that a frame
// need draw only what has changed. Software GL copies the buffer to the window and keeps it; a
// graphics card may hand back another buffer, or one whose contents are undefined.
bool KeepsFrames(SDL_Renderer& renderer) {
  if (!IsSoftwareGl(renderer)) return false;
  constexpr std::array<Uint8, 2> kGreens{40, 200};
  for (const Uint8 green : kGreens) {
    SDL_SetRenderDrawColor(&renderer, 0, green, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer);
    SDL_RenderPresent(&renderer);
  }
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  if (SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel) !=
      0) {
    return false;
  }
  return pixel == (Uint32{SDL_ALPHA_OPAQUE} << 24 | Uint32{kGreens.back()} << 8);
}

void CopyPixels(const Bitmap& bitmap, SDL_Texture* texture, const SDL_Rect* area = nullptr) {
  SDL_UpdateTexture(texture, area, bitmap.pixels.data(),
                    bitmap.size.x * static_cast<int>(sizeof(Pixel)));
}

}  // namespace

// Each picture is made on one of the threads, all its sizes from one read of its file, and waits
// in `made_` until the drawing thread uploads it.
class Presenter::Making {
public:
  using Made = std::pair<const Texture*, std::shared_ptr<const Bitmap>>;

  // `sizes` are those of each picture to make.
  void Start(std::vector<std::vector<const Texture*>> sizes) {
    auto& lot = *lots_.emplace_back(std::make_unique<Lot>());
    lot.pictures = std::move(sizes);
    for (const auto& picture : lot.pictures)
      left_.insert(left_.end(), picture.begin(), picture.end());
    for (std::size_t i = 0; i < std::min(lot.pictures.size(), Decoders()); ++i) {
      try {
        workers_.emplace_back([this, &lot](const std::stop_token& stop) { Work(lot, stop); });
      } catch (const std::system_error&) {
        // Out of threads: those started make the rest, or else this one makes them all.
        if (i == 0) Work(lot, {});
        break;
      }
    }
  }

  bool Has(const Texture& texture) const {
    return std::ranges::any_of(left_, [&](const Texture* one) { return *one == texture; });
  }
  bool IsDone() const { return left_.empty(); }

  // Waits for the next one made. Only while any is left.
  Made Next() {
    std::unique_lock lock(mutex_);
    madeOne_.wait(lock, [&] { return !made_.empty(); });
    Made next = std::move(made_.back());
    made_.pop_back();
    lock.unlock();
    std::erase(left_, next.first);
    return next;
  }

private:
  struct Lot {
    std::vector<std::vector<const Texture*>> pictures;
    std::atomic<std::size_t> next = 0;
  };

  // Stops early when the frame that wanted them is given up.
  void Work(Lot& lot, const std::stop_token& stop) {
    for (std::size_t at = lot.next++; at < lot.pictures.size() && !stop.stop_requested();
         at = lot.next++) {
      std::shared_ptr<const Bitmap> read;
      for (const Texture* texture : lot.pictures[at]) {
        std::shared_ptr<const Bitmap> bitmap = texture->MakePixels(&read);
        const std::lock_guard lock(mutex_);
        made_.emplace_back(texture, std::move(bitmap));
        madeOne_.notify_one();
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable madeOne_;
  std::vector<Made> made_;
  std::vector<const Texture*> left_;  // Not yet uploaded; the drawing thread's own.
  std::vector<std::unique_ptr<Lot>> lots_;
  std::vector<std::jthread> workers_;  // Last, so that they stop before the rest goes.
};

Presenter::Presenter(SDL_Window& window) : renderer_(SDL_CreateRenderer(&window, -1, 0)) {
  if (!renderer_) {
    throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
  }
  StartImageDecoding();
  // SDL's own software renderer has neither these blend modes nor filtering.
  if (SDL_SetRenderDrawBlendMode(renderer_.get(), BlendMode(false)) != 0) rasteriser_.emplace();
  pacing_ = DrawPacing::For(*renderer_);
  softwareGl_ = !rasteriser_ && IsSoftwareGl(*renderer_);
  if (softwareGl_) pixelsPerCall_ = kSoftwareGlPixelsPerCall;
  if (!rasteriser_ && KeepsFrames(*renderer_)) damage_.emplace();
}

Presenter::~Presenter() = default;

glm::ivec2 Presenter::OutputSize() const {
  glm::ivec2 size(0);
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

void Presenter::Present(const DrawList& list, glm::ivec2 corner) {
  const SDL_Rect viewport = ToSdl(corner, list.PixelSize());
  if (rasteriser_) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    SDL_RenderSetViewport(renderer_.get(), &viewport);
    DrawInMemory(list);
    SDL_RenderPresent(renderer_.get());
    return textures_.EndFrame();
  }
  // Should drawing fail, what is being made for it must not outlive the list it comes from.
  struct StopMaking {
    std::unique_ptr<Making>& making;
    ~StopMaking() { making.reset(); }
  } stopMaking{making_};
  const std::span<const DrawList::Batch> batches = list.Batches();
  const std::size_t first = UploadUncovered(batches);
  const std::vector<PixelRect> area = DamagedArea(list, corner);
  // The window shows this very frame already.
  if (area.empty()) {
    AwaitAllMade();
    return textures_.EndFrame();
  }

  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  const bool whole = area.size() == 1 && area.front() == PixelRect{{0, 0}, list.PixelSize()};
  // A picture that covers the screen opaquely, first, leaves nothing of what was there before.
  const bool covered =
      first < batches.size() && batches[first].coversScreen && IsOpaque(batches[first]);
  // Nor need the window be cleared then, unless there is a surround. In software a clear fills
  // every pixel once more; a graphics card clears at no cost, and is told that the last frame
  // need not be kept.
  const bool fillsWindow = corner == glm::ivec2(0) && list.PixelSize() == OutputSize();
  if (whole && !(softwareGl_ && covered && fillsWindow)) SDL_RenderClear(renderer_.get());
  SDL_RenderSetViewport(renderer_.get(), &viewport);
  if (!whole && !covered) {
    // As a clear would leave it, where nothing may be drawn now.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    for (const PixelRect& part : area) {
      const SDL_Rect rect = ToSdl(part);
      SDL_RenderSetClipRect(renderer_.get(), &rect);
      SDL_RenderFillRect(renderer_.get(), &rect);
    }
  }
  cores_.resize(batches.size());
  inks_.resize(batches.size());
  awaited_.clear();
  for (std::size_t i = first; i < batches.size(); ++i) {
    const Texture& texture = batches[i].texture;
    // One still being made is planned as if clear nowhere and opaque nowhere, which cuts nothing
    // from what it or those under it draw: the same pixels, only more of them drawn.
    if (texture.picture && IsBeingMade(texture)) {
      cores_[i] = Rect{};
      inks_[i] = kInkedThroughout;
      awaited_.push_back(i);
      continue;
    }
    const Uploaded* uploaded = texture.picture ? &Upload(texture) : nullptr;
    cores_[i] = uploaded ? uploaded->core : kWhollyOpaque;
    inks_[i] = uploaded ? uploaded->ink : kInkedThroughout;
  }
  const std::vector<DrawPiece> planned =
      PlanDrawing(list, first, cores_, area, inks_, pixelsPerCall_);
  ways_.resize(batches.size());
  for (std::size_t i = first; i < batches.size(); ++i) ways_[i] = WayOf(list, batches[i], i);
  const DrawPiece* last = nullptr;
  for (const DrawPiece& piece : GroupAlike(list, planned, ways_, awaited_)) {
    const DrawList::Batch& batch = batches[piece.batch];
    if (batch.texture.picture) AwaitMade(batch.texture);
    // SDL sends a run of calls alike as one, which is what the driver holds memory for.
    const bool alike =
        last && ways_[last->batch] == ways_[piece.batch] && last->scissor == piece.scissor;
    if (pacing_ && !alike) pacing_->Drew();
    DrawBatch(list, batch, piece.scissor);
    last = &piece;
  }
  AwaitAllMade();
  SDL_RenderPresent(renderer_.get());
  if (pacing_) pacing_->EndFrame();
  textures_.EndFrame();
}

// Where the window's buffer keeps the last frame, what changed since; otherwise all of it. A frame
// placed elsewhere in the window is drawn whole, with its black surround.
std::vector<PixelRect> Presenter::DamagedArea(const DrawList& list, glm::ivec2 corner) {
  if (!damage_) return {{{0, 0}, list.PixelSize()}};
  if (std::exchange(corner_, corner) != corner) damage_->Forget();
  const std::span<const DrawList::Batch> batches = list.Batches();
  revisions_.resize(batches.size());
  for (std::size_t i = 0; i < batches.size(); ++i) {
    revisions_[i] = batches[i].texture.picture ? batches[i].texture.Revision() : 0;
  }
  return damage_->Compare(list, revisions_);
}

// Whether a picture covers the screen opaquely is known only once it is decoded, so each that may
// is decoded side by side with those above it, rather than first and alone. All that the frame
// draws is marked used first, so that room made for new pictures takes none of it.
std::size_t Presenter::UploadUncovered(std::span<const DrawList::Batch> batches) {
  for (const DrawList::Batch& batch : batches) {
    if (batch.texture.picture) textures_.Use(batch.texture);
  }
  std::size_t above = batches.size();
  for (std::size_t i = batches.size(); i-- > 0;) {
    if (!batches[i].coversScreen || !batches[i].solidColors) continue;
    UploadAhead(batches.subspan(i, above - i));
    above = i;
    AwaitMade(batches[i].texture);
    if (IsOpaque(batches[i])) return i;
  }
  UploadAhead(batches.first(above));
  return 0;
}

// A new screen brings many pictures, and a large one takes longer to decode than a frame lasts, so
// those that are read from files are decoded side by side, each once however many sizes it is
// drawn at, while the frame is drawn up to the first batch that needs one of them. Each is
// uploaded once it is needed or the frame ends, so that few wait in memory at a time.
void Presenter::UploadAhead(std::span<const DrawList::Batch> batches) {
  std::vector<std::vector<const Texture*>> fresh;  // Its sizes, picture by picture.
  std::size_t freshBytes = 0;
  for (const DrawList::Batch& batch : batches) {
    const Texture& texture = batch.texture;
    if (!texture.picture || texture.picture->IsMadeAtRunTime() ||
        textures_.Use(texture).pixelCount != 0 || IsBeingMade(texture)) {
      continue;
    }
    auto sizes = std::ranges::find_if(fresh, [&](const auto& group) {
      return group.front()->picture->path == texture.picture->path;
    });
    if (sizes == fresh.end()) sizes = fresh.emplace(fresh.end());
    if (std::ranges::find(*sizes, texture, [](const Texture* one) { return *one; }) !=
        sizes->end()) {
      continue;
    }
    sizes->push_back(&texture);
    const glm::ivec2 size = texture.PixelSize();
    freshBytes += static_cast<std::size_t>(size.x) * size.y * sizeof(Pixel);
  }
  if (fresh.empty()) return;
  // A picture made only at smaller sizes is read whole first, and those pixels take room as well
  // while it is being made.
  for (const auto& sizes : fresh) {
    if (std::ranges::none_of(sizes, [](const Texture* one) { return one->IsWhole(); })) {
      const glm::ivec2 whole(sizes.front()->picture->resolution);
      freshBytes += static_cast<std::size_t>(whole.x) * whole.y * sizeof(Pixel);
    }
  }
  // The small pictures forgotten leave holes in the heap, whose pages are given back before the
  // new ones are made rather than kept beside them.
  if (textures_.MakeRoom(freshBytes) >= kManyForgottenBytes) GiveBackFreeMemory();
  if (!making_) making_ = std::make_unique<Making>();
  making_->Start(std::move(fresh));
}

bool Presenter::IsBeingMade(const Texture& texture) const {
  return making_ && making_->Has(texture);
}

void Presenter::AwaitMade(const Texture& texture) {
  while (IsBeingMade(texture)) UploadNextMade();
}

void Presenter::AwaitAllMade() {
  if (!making_) return;
  while (!making_->IsDone()) UploadNextMade();
  making_.reset();
}

void Presenter::UploadNextMade() {
  auto [made, bitmap] = making_->Next();
  Upload(*made, std::move(bitmap));
}

void Presenter::PrepareAhead(float pixelScale, std::chrono::microseconds spare) {
  if (rasteriser_) return;
  const auto until = std::chrono::steady_clock::now() + spare;
  PrepareUntexturedDrawing();
  // A small one takes little time in its own frame, where it is known how it is drawn.
  const auto large = [](const Picture& picture) {
    return picture.resolution.x * picture.resolution.y >= kLargePicturePixels;
  };
  while (std::chrono::steady_clock::now() < until) {
    auto read = ReadAhead::TakeAnyRead(large);
    if (!read) return;
    const Texture texture = Texture::For(read->first, pixelScale);
    Upload(texture, texture.MakePixelsFrom(std::move(read->second)));
  }
}

// A driver that draws in software makes its code for each way of drawing when that is first used,
// which takes milliseconds; a triangle without area has it made and leaves no mark. Pictures are
// drawn from the first frame on, so only plain colours are left to prepare: one way a call, so
// that no frame takes long.
bool Presenter::PrepareUntexturedDrawing() {
  for (std::size_t way = 0; way < untexturedDrawn_.size(); ++way) {
    if (std::exchange(untexturedDrawn_[way], true)) continue;
    constexpr std::array<float, 6> kCorners{};
    constexpr SDL_Color kColour{};
    const SDL_Rect clip{0, 0, 1, 1};
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    SDL_SetRenderDrawBlendMode(renderer_.get(), way == 0 ? SDL_BLENDMODE_NONE : BlendMode(false));
    SDL_RenderGeometryRaw(renderer_.get(), nullptr, kCorners.data(), 2 * sizeof(float), &kColour, 0,
                          nullptr, 0, 3, nullptr, 0, 0);
    SDL_RenderFlush(renderer_.get());
    return true;
  }
  return false;
}

// The texture, blending and filter that a batch is drawn with, as one number; each of those whose
// picture is still being made is taken to be drawn a way of its own.
std::size_t Presenter::WayOf(const DrawList& list, const DrawList::Batch& batch,
                             std::size_t index) {
  if (batch.texture.picture && IsBeingMade(batch.texture)) {
    return std::numeric_limits<std::size_t>::max() - index;
  }
  const Uploaded* uploaded = batch.texture.picture ? &Upload(batch.texture) : nullptr;
  const std::size_t blending = IsOpaque(batch) ? 0 : batch.multiply ? 1 : 2;
  const bool nearest = uploaded && softwareGl_ && FallsOnTexelCentres(list, batch);
  static_assert(alignof(Uploaded) >= 8);
  // An address is far below the largest number, and a multiple of eight.
  return reinterpret_cast<std::uintptr_t>(uploaded) | blending << 1 | std::size_t{nearest};
}

bool Presenter::IsOpaque(const DrawList::Batch& batch) {
  return batch.solidColors && (!batch.texture.picture || Upload(batch.texture).opaque);
}

void Presenter::DrawBatch(const DrawList& list, const DrawList::Batch& batch,
                          const PixelRect& scissor) {
  Uploaded* uploaded = batch.texture.picture ? &Upload(batch.texture) : nullptr;
  SDL_Texture* texture = uploaded ? uploaded->texture.get() : nullptr;
  if (uploaded && !texture) return;
  // Software GL rounds the weights of texels to 1/256, so a picture drawn texel for pixel comes out
  // the same through its cheaper nearest filter, which fills a pixel in about three quarters of the
  // time.
  if (texture && softwareGl_) SampleNearest(*uploaded, FallsOnTexelCentres(list, batch));
  const SDL_BlendMode mode = IsOpaque(batch) ? SDL_BLENDMODE_NONE : BlendMode(batch.multiply);
  if (texture) {
    SDL_SetTextureBlendMode(texture, mode);
  } else {
    if (!batch.multiply) untexturedDrawn_[mode == SDL_BLENDMODE_NONE ? 0 : 1] = true;
    SDL_SetRenderDrawBlendMode(renderer_.get(), mode);
  }
  const SDL_Rect clip = ToSdl(scissor);
  SDL_RenderSetClipRect(renderer_.get(), &clip);

  const std::span<const DrawList::Vertex> vertices = list.VerticesOf(batch);
  const DrawList::Vertex& first = vertices.front();
  constexpr int kStride = sizeof(DrawList::Vertex);
  SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&first.red), kStride, &first.uv.x,
                        kStride, static_cast<int>(vertices.size()), nullptr, 0, 0);
}

void Presenter::DrawInMemory(const DrawList& list) {
  Bitmap drawn(list.PixelSize(), kOpaqueBlack);
  const PixelRect whole{{0, 0}, list.PixelSize()};
  rasteriser_->Draw(drawn, list,
                    PlanDrawing(list, 0, rasteriser_->OpaqueCores(list), std::span(&whole, 1),
                                rasteriser_->InkedReaches(list)));
  const SdlPointer<SDL_Texture> frame = CreateTexture(drawn.size);
  if (!frame) return;
  CopyPixels(drawn, frame.get());
  SDL_RenderCopy(renderer_.get(), frame.get(), nullptr, nullptr);
}

void Presenter::SampleNearest(Uploaded& uploaded, bool nearest) {
  if (uploaded.nearest == nearest) return;
  SDL_RenderFlush(renderer_.get());
  SDL_SetTextureScaleMode(uploaded.texture.get(),
                          nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  uploaded.nearest = nearest;
}

Presenter::Uploaded& Presenter::Upload(const Texture& texture, std::shared_ptr<const Bitmap> made) {
  Uploaded& uploaded = textures_.Use(texture);
  const unsigned revision = texture.Revision();
  if (uploaded.pixelCount != 0 && uploaded.revision == revision) return uploaded;
  if (const AlphaMap* alpha = texture.picture->alpha.get(); alpha && texture.IsWhole()) {
    UploadGlyphs(*alpha, uploaded);
    return uploaded;
  }

  const std::shared_ptr<const Bitmap> bitmap = made ? std::move(made) : texture.MakePixels();
  if (uploaded.texture) {
    CopyPixels(*bitmap, uploaded.texture.get());
  } else {
    uploaded.texture = CreateTexture(bitmap->size);
    if (uploaded.texture) CopyPixels(*bitmap, uploaded.texture.get());
  }
  uploaded.pixelCount = bitmap->pixels.size();
  uploaded.revision = revision;
  uploaded.opaque = uploaded.texture && bitmap->IsOpaque();
  uploaded.core = uploaded.opaque ? kWhollyOpaque : OpaqueCoreOf(*bitmap);
  uploaded.ink = uploaded.opaque ? kInkedThroughout : InkedReachOf(*bitmap);
  return uploaded;
}

// A page of glyphs is large and fills a few glyphs at a time from the top, so only the rows that
// have changed are sent, also the first time. What the card holds below the rows sent is unknown,
// and a glyph's filter reaches a row past it, so the rows sent always run on one past the glyphs
// and leave no gap above them.
void Presenter::UploadGlyphs(const AlphaMap& alpha, Uploaded& uploaded) {
  if (!uploaded.texture) {
    uploaded.texture = CreateTexture(alpha.size);
    uploaded.pixelCount = static_cast<std::size_t>(alpha.size.x) * alpha.size.y;
    uploaded.revision = 0;
    uploaded.rowsSent = 0;
  }
  const AlphaMap::Rows changed = alpha.ChangedSince(uploaded.revision);
  uploaded.revision = alpha.revision;
  if (changed.count == 0 || !uploaded.texture) return;
  const int first = std::min(changed.first, uploaded.rowsSent);
  const int end = std::min(changed.first + changed.count + 1, alpha.size.y);
  const SDL_Rect area = ToSdl({0, first}, {alpha.size.x, end - first});
  CopyPixels(alpha.Expanded({first, end - first}), uploaded.texture.get(), &area);
  uploaded.rowsSent = std::max(uploaded.rowsSent, end);
}

SdlPointer<SDL_Texture> Presenter::CreateTexture(glm::ivec2 size) const {
  SdlPointer<SDL_Texture> texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                    SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  if (!texture) {
    LogError("Cannot make a {}x{} texture: {}", size.x, size.y, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace kv
