// Shows draw lists in an SDL window, keeping their textures on the graphics card.
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>

#include "platform/render/draw_list.h"
#include "platform/render/draw_plan.h"
#include "platform/render/rasteriser.h"
#include "platform/render/texture_cache.h"
#include "platform/sdl/draw_pacing.h"
#include "platform/sdl/sdl_pointer.h"

namespace kv {

class Presenter {
public:
  // Throws when nothing can draw in the window.
  explicit Presenter(SDL_Window& window);
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // The window's inside, in real pixels.
  glm::ivec2 OutputSize() const;

  // Shows the list with its upper left corner at `corner`, and black around it.
  void Present(const DrawList& list, glm::ivec2 corner);

  // Spends about `spare` at most getting ready for the frames to come, so that the frame that
  // first needs something need not wait for it: the driver makes ready a way of drawing that no
  // frame has used yet, and the large pictures read ahead for a screen still to come go to the
  // graphics card. Those are made for being drawn at their own size at `pixelScale`; one drawn
  // otherwise is read again when drawn.
  void PrepareAhead(float pixelScale, std::chrono::microseconds spare);

  // For when the graphics card has lost them.
  void ForgetTextures() {
    textures_.Clear();
    RedrawWhole();
  }

  // For when what the window showed is lost, as when it is uncovered: the next frame is drawn
  // whole.
  void RedrawWhole() {
    if (damage_) damage_->Forget();
  }

private:
  struct Uploaded {
    SdlPointer<SDL_Texture> texture;
    std::size_t pixelCount = 0;
    unsigned revision = 0;
    bool opaque = false;
    Rect core;                    // Where it is opaque, as the draw plan wants it.
    Rect ink = kInkedThroughout;  // Where it can leave a mark.
    int rowsSent = 0;             // Of a page of glyphs, from the top.
    bool nearest = false;         // Sampled so for the last batch drawn with it.
    std::size_t Bytes() const { return pixelCount * sizeof(Pixel); }
  };

  // Pictures read from files, being made on other threads for the frame being drawn.
  class Making;

  // Starts making the new pictures among `batches`, side by side, while the frame is drawn.
  void UploadAhead(std::span<const DrawList::Batch> batches);
  bool IsBeingMade(const Texture& texture) const;
  // Uploads what has been made until `texture` is; then all of it.
  void AwaitMade(const Texture& texture);
  void AwaitAllMade();
  void UploadNextMade();
  // Uploads the pictures that can be seen, those from the last batch that covers the screen
  // opaquely on, and returns that batch's index; 0 when none does.
  std::size_t UploadUncovered(std::span<const DrawList::Batch> batches);
  bool PrepareUntexturedDrawing();
  std::size_t WayOf(const DrawList& list, const DrawList::Batch& batch, std::size_t index);
  bool IsOpaque(const DrawList::Batch& batch);
  std::vector<PixelRect> DamagedArea(const DrawList& list, glm::ivec2 corner);
  void DrawBatch(const DrawList& list, const DrawList::Batch& batch, const PixelRect& scissor);
  void DrawInMemory(const DrawList& list);
  // `made` is the texture's pixels, when they have been made already.
  Uploaded& Upload(const Texture& texture, std::shared_ptr<const Bitmap> made = nullptr);
  // Sends what is waiting first, which the change would otherwise apply to as well.
  void SampleNearest(Uploaded& uploaded, bool nearest);
  void UploadGlyphs(const AlphaMap& alpha, Uploaded& uploaded);
  // Its pixels are not known until they are copied in.
  SdlPointer<SDL_Texture> CreateTexture(glm::ivec2 size) const;

  SdlPointer<SDL_Renderer> renderer_;
  TextureCache<Uploaded> textures_;
  std::optional<Rasteriser> rasteriser_;  // Stands in where there is no graphics driver.
  std::optional<DrawPacing> pacing_;
  std::array<bool, 2> untexturedDrawn_{};  // Whether opaque, and blended, plain colours have been.
  // Set where the window's buffer keeps the last frame, so that only what changed is drawn again.
  std::optional<FrameDamage> damage_;
  glm::ivec2 corner_{0};
  bool softwareGl_ = false;
  long long pixelsPerCall_ = 0;      // What a call costs, in pixels drawn, for the draw plan.
  std::vector<unsigned> revisions_;  // Of each batch's texture, kept for their room.
  std::vector<Rect> cores_;
  std::vector<Rect> inks_;
  std::vector<std::size_t> ways_;     // How each batch is drawn, to draw alike ones side by side.
  std::vector<std::size_t> awaited_;  // The batches whose pictures are still being made.
  std::unique_ptr<Making> making_;    // While a frame's new pictures are being made.
};

}  // namespace kv
