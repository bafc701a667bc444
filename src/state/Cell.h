// A place on the board, and the matrices that are indexed by it. Row 0 is the top row.
#pragma once

#include <array>
#include <stdexcept>
#include <vector>

namespace vomple {

struct Cell {
  int row = 0, column = 0;

  constexpr Cell Moved(int rows, int columns) const { return {row + rows, column + columns}; }
  constexpr Cell Above() const { return Moved(-1, 0); }
  constexpr Cell Below() const { return Moved(1, 0); }
  constexpr Cell Left() const { return Moved(0, -1); }
  constexpr Cell Right() const { return Moved(0, 1); }
  // The four neighbours, on the board or not.
  constexpr std::array<Cell, 4> Sides() const { return {Above(), Left(), Below(), Right()}; }
  // The cells of the 2x2 piece whose top left is this one, in reading order.
  constexpr std::array<Cell, 4> Square() const { return {*this, Right(), Below(), Moved(1, 1)}; }

  constexpr Cell operator+(Cell offset) const { return Moved(offset.row, offset.column); }
  bool operator==(const Cell&) const = default;
};

// The cells of a board in reading order.
inline std::vector<Cell> CellsOf(int rows, int columns) {
  std::vector<Cell> cells;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) cells.push_back({row, column});
  return cells;
}

// One value for each cell. Iterating gives the values in reading order.
template <class T>
class Matrix {
 public:
  Matrix() = default;
  Matrix(int rows, int columns) : rows_(rows), columns_(columns), values_(rows * columns) {}

  bool Contains(Cell cell) const {
    return cell.row >= 0 && cell.row < rows_ && cell.column >= 0 && cell.column < columns_;
  }
  // Throws for a cell outside the board.
  T& operator[](Cell cell) { return values_[IndexOf(cell)]; }
  const T& operator[](Cell cell) const { return values_[IndexOf(cell)]; }

  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

 private:
  int IndexOf(Cell cell) const {
    if (!Contains(cell)) throw std::out_of_range("the cell is outside the board");
    return cell.row * columns_ + cell.column;
  }

  int rows_ = 0, columns_ = 0;
  std::vector<T> values_;
};

}  // namespace vomple
