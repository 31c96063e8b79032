#pragma once
// The paging arithmetic of a page view, apart from nodes: where the row of
// pages stands, which page a drag ends on, and the glide to a page.
namespace gb {

class PageTurner {
  public:
    // A drag further than this share of a page turns it.
    static constexpr float kTurnShare = 0.25f;
    static constexpr float kGlideSeconds = 0.25f;

    void setPageWidth(float width);
    void setPageCount(int count);
    int pageCount() const { return m_count; }

    int currentPage() const { return m_current; }
    // x of the row of pages: 0 shows page 0, -width shows page 1.
    float offset() const { return m_offset; }

    // Glides to the page (clamped); jumps there when animated is false.
    void scrollToPage(int page, bool animated = true);

    void beginDrag();
    void dragBy(float dx);
    // Chooses the page the drag lands on and glides there.
    void endDrag();
    bool isDragging() const { return m_dragging; }

    // Advances the glide; true on the update the current page changed.
    bool update(float dt);

  private:
    int clampPage(int page) const;
    float offsetOf(int page) const { return -page * m_width; }

    float m_width = 0;
    int m_count = 0;
    int m_current = 0;
    int m_target = 0;
    float m_offset = 0;
    float m_glideFrom = 0;
    float m_glideTime = -1;  // < 0: not gliding
    float m_dragStartOffset = 0;
    bool m_dragging = false;
    bool m_turnPending = false;  // the page changed; reported on the next update
};

}  // namespace gb
