/*
 * Walks a vector of cells by index and gives each as a key and a bubble pointer, the key being its
 * position. It owns and copies no cells, so the vector must outlive it and must not shrink during
 * a loop, whose end is fixed at the start.
 */
#pragma once
// The level's board cells as bubbles, in key order: `for (auto [key, b] :
// layer->boardBubbles())`.
#include <memory>
#include <utility>
#include <vector>

#include "level/bubble.h"

class BoardBubbles {
  public:
    using Cells = std::vector<std::unique_ptr<BubbleCell>>;

    class iterator {
      public:
        iterator(const Cells* cells, int key) : m_cells(cells), m_key(key) {}
        std::pair<int, bubble*> operator*() const {
            return {m_key, asBubble((*m_cells)[m_key].get())};
        }
        iterator& operator++() {
            ++m_key;
            return *this;
        }
        // Compares keys alone, so both iterators must come from the same cells.
        bool operator!=(const iterator& other) const { return m_key != other.m_key; }

      private:
        const Cells* m_cells;
        int m_key;
    };

    explicit BoardBubbles(const Cells& cells) : m_cells(&cells) {}
    iterator begin() const { return iterator(m_cells, 0); }
    iterator end() const { return iterator(m_cells, static_cast<int>(m_cells->size())); }
    size_t size() const { return m_cells->size(); }
    bool empty() const { return m_cells->empty(); }

  private:
    const Cells* m_cells;
};
