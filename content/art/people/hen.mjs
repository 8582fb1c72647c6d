// 大将军, the hen, in two pieces drawn about her feet and her neck.
import { ball, cord, darker, fine, line, oval, shape, small, tone, wash } from './pen.mjs';

const russet = '#b8622e';

export const HEN_NECK = [11, 44];

export const henBody = wash(oval(0, 0, 24, 6, tone.ink), 0.2) + cord('M-6-14V-2H0M7-14V-2H13', 2, tone.gold) +
  shape('M-18-28Q-42-34-40-54Q-32-52-29-46Q-33-60-25-64Q-16-54-12-40Z', tone.darkWood) +
  shape('M-27-40Q-14-36 0-46H20Q33-30 22-17Q10-7-7-10Q-28-15-27-40Z', russet) +
  shape('M-17-31Q-2-39 10-31Q10-17-4-18Q-14-20-17-31Z', darker(russet, 0.2)) + line('M-10-28Q-4-24 3-25', 1) +
  fine(line('M16-30q2 3 4 0M14-23q2 3 4 0M-6-23Q-2-21 2-22', 0.7));

export const henHead = shape('M-7-22Q-13-32-4-30Q-3-39 3-32Q11-37 9-23Z', tone.red) + small(oval(11, -5, 3.4, 5.5, tone.red)) +
  shape('M-12 2Q-13-25 1-25Q14-25 12-2L11 7L6 3L1 9L-3 3L-9 7Z', tone.ochre) + small(shape('M11-17L22-12L11-8Z', tone.gold)) +
  small(ball(4, -15, 3.8, tone.white)) + wash(ball(5, -14.4, 1.9, tone.black)) + line('M-1-19L9-16.5', 2);
