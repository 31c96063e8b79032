#pragma once
// A board cell's hold on its bubble: the cell owns it and deletes it when the
// cell is emptied or given another bubble. It reads as a plain pointer, since
// queries pass cells around freely; only moving it changes the owner, and
// take() hands the bubble out to a new owner.
#include <memory>

class bubble;

class OwnedBubble {
  public:
    OwnedBubble();
    explicit OwnedBubble(std::unique_ptr<bubble> owned);
    OwnedBubble(OwnedBubble&& other) noexcept;
    OwnedBubble& operator=(OwnedBubble&& other) noexcept;
    ~OwnedBubble();

    operator bubble*() const { return m_bubble.get(); }
    bubble* operator->() const { return m_bubble.get(); }
    bubble* get() const { return m_bubble.get(); }

    std::unique_ptr<bubble> take();

  private:
    std::unique_ptr<bubble> m_bubble;
};
