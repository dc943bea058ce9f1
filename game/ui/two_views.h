// A full-screen layer's two views: index 0 for landscape, 1 for portrait. A view is one struct of
// widget references (or a pointer to a view component), held twice. Every view operation is
// written once and goes to both through ForBoth; Shown picks the one that fits the screen.
#pragma once

#include <type_traits>

namespace parabola {

template <class View>
class TwoViews {
  public:
    static constexpr int kLandscape = 0;
    static constexpr int kPortrait = 1;

    View& operator[](int index) { return views_[index]; }
    const View& operator[](int index) const { return views_[index]; }
    View& landscape() { return views_[kLandscape]; }
    View& portrait() { return views_[kPortrait]; }

    // The view of that orientation.
    View& Shown(bool isLandscape) { return views_[isLandscape ? kLandscape : kPortrait]; }
    const View& Shown(bool isLandscape) const {
        return views_[isLandscape ? kLandscape : kPortrait];
    }

    // Runs op on the landscape view, then on the portrait one. With pointer views op gets the
    // view itself, and a view that is not set is skipped.
    template <class Op>
    void ForBoth(Op&& op) {
        for (View& v : views_)
            Visit(v, op);
    }
    template <class Op>
    void ForBoth(Op&& op) const {
        for (const View& v : views_)
            Visit(v, op);
    }

  private:
    template <class V, class Op>
    static void Visit(V& v, Op& op) {
        if constexpr (std::is_pointer_v<View>) {
            if (v) op(*v);
        } else {
            op(v);
        }
    }

    View views_[2]{};
};

}  // namespace parabola
